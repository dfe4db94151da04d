/*
 * Keeps one SDL texture per Texture id and brings it up to date on request. Get finds or adds the
 * entry, and Fill makes or refreshes its SDL texture when the entry is new or the version differs.
 * The cache owns the SDL textures: a returned pointer lasts only until its entry is remade in the
 * other format, swept or dropped. SDL frees a renderer's textures along with it, so the entries
 * must be dropped before the renderer is destroyed.
 */
#include "platform/render/GpuTextureCache.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    // Alpha is the fourth byte of each pixel, hence the start at 3. An empty buffer does not count
    // as opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

} // namespace

GpuTextureCache::GpuTextureCache(SDL_Renderer* renderer, std::uint32_t alphaFormat,
                                 std::uint32_t opaqueFormat)
    : _renderer(renderer), _alphaFormat(alphaFormat), _opaqueFormat(opaqueFormat) {
}

GpuTextureCache::~GpuTextureCache() {
    Drop();
}

SDL_Texture* GpuTextureCache::Create(const Texture& texture, std::uint32_t format) {
    const int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* created = SDL_CreateTexture(_renderer, format, access, texture.width(), texture.height());
    if (created == nullptr)
        Log::Error("Renderer: cannot create a {}x{} texture: {}", texture.width(), texture.height(),
                   SDL_GetError());
    return created;
}

// Uploads the texture's pixels into the entry, making its SDL texture again when the pixels now call
// for the other format.
bool GpuTextureCache::Fill(Entry& entry, const Texture& texture) {
    const bool opaque = !texture.isRenderTarget() && AllOpaque(texture.pixels());
    const std::uint32_t format = opaque ? _opaqueFormat : _alphaFormat;
    // An SDL texture's format is fixed when it is created, so a change of format needs a new one.
    // Otherwise the existing texture stays and only its pixels are replaced.
    if (entry.texture != nullptr && entry.format != format) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture == nullptr) {
        entry.texture = Create(texture, format);
        if (entry.texture == nullptr) return false;
        entry.format = format;
    }
    entry.opaque = opaque;
    entry.version = texture.version();
    SDL_SetTextureScaleMode(entry.texture, texture.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (texture.isRenderTarget()) return true;
    const int pitch = texture.width() * 4;
    const void* pixels = texture.pixels().data();
    // The pixels are RGBA bytes, so only another format needs converting. The buffer is a member
    // to reuse its memory between uploads, and it keeps the source's size and pitch, which
    // requires formats of four bytes per pixel.
    if (format != SDL_PIXELFORMAT_RGBA32) {
        _converted.resize(texture.pixels().size());
        SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, pixels, pitch, format,
                          _converted.data(), pitch);
        pixels = _converted.data();
    }
    SDL_UpdateTexture(entry.texture, nullptr, pixels, pitch);
    return true;
}

GpuTextureCache::Upload GpuTextureCache::Get(const Texture& texture) {
    if (!texture) return {};
    auto [it, inserted] = _entries.try_emplace(texture.id());
    Entry& entry = it->second;
    // Held as a weak_ptr, so the entry can tell when the Texture is gone without keeping it alive.
    if (inserted) entry.owner = texture.lifetime();
    if (inserted || entry.version != texture.version()) {
        if (!Fill(entry, texture)) {
            if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
            // Without this the next Get could find an entry with no SDL texture; removed, it is
            // tried afresh.
            _entries.erase(it);
            return {};
        }
    }
    return {entry.texture, entry.opaque};
}

void GpuTextureCache::Sweep() {
    std::erase_if(_entries, [](auto& item) {
        if (!item.second.owner.expired()) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void GpuTextureCache::Drop() {
    for (auto& [id, entry] : _entries)
        SDL_DestroyTexture(entry.texture);
    _entries.clear();
}

} // namespace Quillane
