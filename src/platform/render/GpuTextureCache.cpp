#include "platform/render/GpuTextureCache.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace Quillane {

GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, entry] : _entries)
        SDL_DestroyTexture(entry.texture);
}

SDL_Texture* GpuTextureCache::Create(const Texture& texture) {
    const int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* created =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, texture.width(), texture.height());
    if (created == nullptr) {
        Log::Error("Renderer: cannot create a {}x{} texture: {}", texture.width(), texture.height(),
                   SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    return created;
}

SDL_Texture* GpuTextureCache::Get(const Texture& texture) {
    if (!texture) return nullptr;
    auto [it, inserted] = _entries.try_emplace(texture.id());
    Entry& entry = it->second;
    if (inserted) {
        entry.texture = Create(texture);
        if (entry.texture == nullptr) {
            _entries.erase(it);
            return nullptr;
        }
        entry.owner = texture.lifetime();
    } else if (entry.version == texture.version()) {
        return entry.texture;
    }
    entry.version = texture.version();
    SDL_SetTextureScaleMode(entry.texture, texture.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (!texture.isRenderTarget())
        SDL_UpdateTexture(entry.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    return entry.texture;
}

void GpuTextureCache::Sweep() {
    std::erase_if(_entries, [](auto& item) {
        if (!item.second.owner.expired()) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

} // namespace Quillane
