#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// Edges along the axes (upright, perhaps mirrored): the blit path draws it. SDL's software
// renderer turns such geometry into a blit and loses the mirroring, so it must go this way.
bool IsAxisAligned(const Quad& q) {
    const auto& c = q.corners;
    return Near(c[0].y, c[1].y) && Near(c[1].x, c[2].x) && Near(c[2].y, c[3].y) && Near(c[3].x, c[0].x) &&
           !Near(c[0].x, c[1].x) && !Near(c[0].y, c[3].y);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, SdlRenderer::Backend backend, bool vsync) {
    // The software renderer draws into the window surface; without this hint SDL may show that
    // surface through a GL texture, which on a machine without a GPU is a software GL every frame.
    if (backend == SdlRenderer::Backend::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags =
        backend == SdlRenderer::Backend::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr && backend == SdlRenderer::Backend::Accelerated) {
        Log::Warning("Renderer: no accelerated renderer ({}), using the software one", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return renderer;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, Backend backend, bool vsync)
    : _renderer(CreateRenderer(window, backend, vsync)), _textures(_renderer.get()) {
    ApplyClip();
}

void SdlRenderer::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::outputWidth() const {
    if (_target) return _target.width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    if (_target) return _target.height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return h;
}

void SdlRenderer::BeginFrame() {
    _drawCalls = 0;
    _textures.Sweep();
    SetRenderTarget(Texture{});
}

void SdlRenderer::EndFrame() {
    SDL_RenderPresent(_renderer.get());
}

void SdlRenderer::Clear(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer.get());
}

void SdlRenderer::DrawTexture(const Texture& texture, const Quad& quad, const Color& tint) {
    if (ClippedOut() || tint.a <= 0 || OutOfSight(quad.corners)) return;
    SDL_Texture* sdl = _textures.Get(texture);
    if (sdl == nullptr) return;
    const SDL_Color c = ToSdl(tint);
    if (IsAxisAligned(quad)) {
        SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sdl, c.a);
        const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        const SDL_Rect src{static_cast<int>(std::lround(quad.uv.x * w)),
                           static_cast<int>(std::lround(quad.uv.y * h)),
                           static_cast<int>(std::lround(quad.uv.width * w)),
                           static_cast<int>(std::lround(quad.uv.height * h))};
        const auto& p = quad.corners;
        const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                            std::fabs(p[3].y - p[0].y)};
        const int flip =
            (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y < p[0].y ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0)
            SDL_RenderCopyF(_renderer.get(), sdl, &src, &dst);
        else
            SDL_RenderCopyExF(_renderer.get(), sdl, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        ++_drawCalls;
        return;
    }
    const Rect& uv = quad.uv;
    const Vertex vertices[4] = {{quad.corners[0], tint, {uv.x, uv.y}},
                                {quad.corners[1], tint, {uv.x + uv.width, uv.y}},
                                {quad.corners[2], tint, {uv.x + uv.width, uv.y + uv.height}},
                                {quad.corners[3], tint, {uv.x, uv.y + uv.height}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(&texture, vertices, indices);
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (ClippedOut() || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(_renderer.get(), &r);
    ++_drawCalls;
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (ClippedOut() || vertices.empty() || indices.empty()) return;
    SDL_Texture* sdl = texture != nullptr ? _textures.Get(*texture) : nullptr;
    if (texture != nullptr && sdl == nullptr) return;
    if (sdl != nullptr) {
        // Vertex colours carry the tint here.
        SDL_SetTextureColorMod(sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdl, 255);
    }
    _vertexScratch.resize(vertices.size());
    std::transform(vertices.begin(), vertices.end(), _vertexScratch.begin(), [](const Vertex& v) {
        return SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    });
    SDL_RenderGeometry(_renderer.get(), sdl, _vertexScratch.data(), static_cast<int>(_vertexScratch.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++_drawCalls;
}

void SdlRenderer::PushClip(const Rect& rect) {
    // Whole pixels that the rect touches, inside the clip already in force.
    int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
    int x1 = static_cast<int>(std::ceil(rect.x + rect.width)),
        y1 = static_cast<int>(std::ceil(rect.y + rect.height));
    if (!_clips.empty()) {
        const ClipRect& outer = _clips.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    _clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (_clips.empty()) {
        Log::Error("Renderer: PopClip without PushClip");
        return;
    }
    _clips.pop_back();
    ApplyClip();
}

bool SdlRenderer::OutOfSight(std::span<const Vector2> corners) const {
    float xMin = corners[0].x, xMax = xMin, yMin = corners[0].y, yMax = yMin;
    for (const Vector2& c : corners) {
        xMin = std::min(xMin, c.x), xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
    }
    return xMax < _visible.x || yMax < _visible.y || xMin > _visible.x + _visible.w ||
           yMin > _visible.y + _visible.h;
}

void SdlRenderer::ApplyClip() {
    _visible = _clips.empty() ? ClipRect{0, 0, outputWidth(), outputHeight()} : _clips.back();
    if (_clips.empty() || ClippedOut()) {
        // An empty clip is handled by skipping draws: SDL treats an empty rect as no clip.
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    const ClipRect& c = _clips.back();
    const SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(_renderer.get(), &r);
}

void SdlRenderer::SetRenderTarget(const Texture& target) {
    if (target && !target.isRenderTarget()) {
        Log::Error("Renderer: texture {} is not a render target", target.id());
        return;
    }
    SDL_Texture* sdl = target ? _textures.Get(target) : nullptr;
    if (target && sdl == nullptr) return;
    SDL_SetRenderTarget(_renderer.get(), sdl);
    _target = target;
    _clips.clear();
    ApplyClip();
}

Texture SdlRenderer::ReadPixels() {
    const int w = outputWidth(), h = outputHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error("Renderer: cannot read pixels: {}", SDL_GetError());
        return {};
    }
    return Texture::FromPixels(w, h, std::move(pixels));
}

} // namespace Quillane
