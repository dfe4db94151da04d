#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Quillane {

// The SDL textures one renderer made from Textures: uploaded on first use, uploaded again when the
// pixels change, freed once the Texture itself is gone. Uploads are converted to the pixel formats
// the output uses, so that drawing them needs no channel swap: `alphaFormat` for pictures with
// transparency, `opaqueFormat` (the output's own, when the renderer takes it) for wholly opaque ones,
// which are then copied rather than blended.
class GpuTextureCache {
public:
    struct Upload {
        SDL_Texture* texture = nullptr; // nullptr: an empty texture, or SDL refused it (logged)
        bool opaque = false;            // every pixel has full alpha
    };

    GpuTextureCache(SDL_Renderer* renderer, std::uint32_t alphaFormat, std::uint32_t opaqueFormat);
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    Upload Get(const Texture& texture);
    // Frees the uploads of textures nobody holds any more.
    void Sweep();
    // Frees every upload (they are made again on next use).
    void Drop();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture = nullptr;
        std::uint32_t format = 0;
        std::uint32_t version = 0;
        bool opaque = false;
    };
    SDL_Texture* Create(const Texture& texture, std::uint32_t format);
    bool Fill(Entry& entry, const Texture& texture);

    SDL_Renderer* _renderer;
    std::uint32_t _alphaFormat;
    std::uint32_t _opaqueFormat;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<std::uint8_t> _converted;
};

} // namespace Quillane
