#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Quillane {

// The SDL textures one renderer made from Textures: uploaded on first use, uploaded again when the
// pixels change, freed once the Texture itself is gone.
class GpuTextureCache {
public:
    explicit GpuTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // nullptr for an empty texture or when SDL refuses it (logged).
    SDL_Texture* Get(const Texture& texture);
    // Frees the uploads of textures nobody holds any more.
    void Sweep();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };
    SDL_Texture* Create(const Texture& texture);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

} // namespace Quillane
