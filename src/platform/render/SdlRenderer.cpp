#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SvgDocument.h"

namespace Quillane {

namespace {

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawList::Vertex, u) == offsetof(SDL_Vertex, tex_coord),
              "recorded vertices go to SDL as they are");

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

DrawList::Rgba8 ToRgba8(const Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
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
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return renderer;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// What the renderer draws into: the window surface for the software renderer, else the display's format.
Uint32 OutputFormat(SDL_Window* window, bool software) {
    if (software) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
    }
    return SDL_GetWindowPixelFormat(window);
}

// The output's channel order with an alpha channel: blending such uploads swaps no channels.
Uint32 WithAlpha(Uint32 output) {
    switch (output) {
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888:
        return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBA8888:
    case SDL_PIXELFORMAT_RGBX8888:
        return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRA8888:
    case SDL_PIXELFORMAT_BGRX8888:
        return SDL_PIXELFORMAT_BGRA8888;
    default:
        return SDL_PIXELFORMAT_ARGB8888;
    }
}

bool Supports(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return true;
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
}

GpuTextureCache MakeCache(SDL_Window* window, SDL_Renderer* renderer, bool software) {
    const Uint32 output = OutputFormat(window, software);
    Uint32 alpha = WithAlpha(output);
    if (!Supports(renderer, alpha)) alpha = SDL_PIXELFORMAT_ARGB8888;
    // Opaque pictures in the output's own format are plain copies.
    const bool plain = SDL_BYTESPERPIXEL(output) == 4 && !SDL_ISPIXELFORMAT_FOURCC(output) &&
                       !SDL_ISPIXELFORMAT_INDEXED(output) && Supports(renderer, output);
    return GpuTextureCache(renderer, alpha, plain ? output : alpha);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, Backend backend, bool vsync)
    : _renderer(CreateRenderer(window, backend, vsync)), _software(IsSoftware(_renderer.get())),
      _textures(MakeCache(window, _renderer.get(), _software)) {
    ApplyClip();
}

void SdlRenderer::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlRenderer::~SdlRenderer() = default;

std::string SdlRenderer::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

void SdlRenderer::QueryScreenSize() const {
    // SDL gives the size of the target it draws into; while that is a texture (the switch back to
    // the screen recorded but not given to SDL yet) the screen keeps the size last seen.
    if (SDL_GetRenderTarget(_renderer.get()) == nullptr)
        SDL_GetRendererOutputSize(_renderer.get(), &_screenWidth, &_screenHeight);
}

std::string SdlRenderer::openGlRenderer() const {
    if (!name().starts_with("opengl")) return {};
    constexpr unsigned int GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(GlRenderer) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

int SdlRenderer::outputWidth() const {
    if (_target) return _target.width();
    QueryScreenSize();
    return _screenWidth;
}

int SdlRenderer::outputHeight() const {
    if (_target) return _target.height();
    QueryScreenSize();
    return _screenHeight;
}

void SdlRenderer::BeginFrame() {
    // Drawing given to SDL outside a frame (read back in between) is on screen but in no frame.
    if (_flushed > 0) _invalid = true;
    _frame.Clear();
    _flushed = 0;
    _drawCalls = 0;
    _picturesPending = false;
    ++_frameCount;
    std::swap(_drawnSizes, _drawnSizesBefore);
    _drawnSizes.clear();
    _textures.Sweep();
    SetRenderTarget(Texture{});
}

bool SdlRenderer::EndFrame() {
    // Pictures still being rasterized (a scene just built): the screen keeps what it shows for a
    // moment rather than show the frame without them.
    const auto now = std::chrono::steady_clock::now();
    if (!_picturesPending) _holdingSince.reset();
    if (_picturesPending && !_holdingSince) _holdingSince = now;
    if (_picturesPending && _flushed == 0 && now - *_holdingSince < HoldLimit) {
        _frame.Clear();
        return false;
    }
    if (!_invalid && _flushed == 0 && _frame == _shown) {
        _frame.Clear();
        return false;
    }
    Flush();
    SDL_RenderPresent(_renderer.get());
    std::swap(_shown, _frame);
    _frame.Clear();
    _flushed = 0;
    _invalid = false;
    _outputHoldsShown = _software;
    ++_shownFrames;
    return true;
}

void SdlRenderer::DropUploads() {
    _textures.Drop();
    _invalid = true;
}

void SdlRenderer::Clear(const Color& color) {
    DrawList::Command command;
    command.kind = DrawList::Kind::Clear;
    command.color = ToRgba8(color);
    _frame.Add(command);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Quad& quad, const Color& tint) {
    if (ClippedOut() || tint.a <= 0 || OutOfSight(quad.corners)) return;
    // Upright quads are blits (mirrored ones too: SDL's software renderer turns such geometry into a
    // blit and loses the mirroring, so they must go this way); others are triangles.
    if (!quad.AxisAligned()) {
        const Rect& uv = quad.uv;
        const Vertex vertices[4] = {{quad.corners[0], tint, {uv.x, uv.y}},
                                    {quad.corners[1], tint, {uv.x + uv.width, uv.y}},
                                    {quad.corners[2], tint, {uv.x + uv.width, uv.y + uv.height}},
                                    {quad.corners[3], tint, {uv.x, uv.y + uv.height}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        DrawGeometry(&texture, vertices, indices);
        return;
    }
    const auto& p = quad.corners;
    DrawList::FloatRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                            std::fabs(p[3].y - p[0].y)};
    const Texture drawn = AtDrawnSize(texture, quad.uv, dst);
    if (!Available(drawn) || _textures.Get(drawn).texture == nullptr) return;
    DrawList::Command command;
    command.kind = DrawList::Kind::Copy;
    command.color = ToRgba8(tint);
    const float w = static_cast<float>(drawn.width()), h = static_cast<float>(drawn.height());
    command.source = {
        static_cast<int>(std::lround(quad.uv.x * w)), static_cast<int>(std::lround(quad.uv.y * h)),
        static_cast<int>(std::lround(quad.uv.width * w)), static_cast<int>(std::lround(quad.uv.height * h))};
    // Within a pixel of the picture's own size: shown at that size on whole pixels, a plain copy
    // instead of a resize (which costs several times as much and blurs it).
    const auto& src = command.source;
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
        dst = {std::round(dst.x + (dst.w - static_cast<float>(src.w)) / 2),
               std::round(dst.y + (dst.h - static_cast<float>(src.h)) / 2), static_cast<float>(src.w),
               static_cast<float>(src.h)};
    }
    command.destination = dst;
    command.flip = static_cast<std::uint8_t>((p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                                             (p[3].y < p[0].y ? SDL_FLIP_VERTICAL : 0));
    _frame.Add(command, &drawn);
    ++_drawCalls;
}

Texture SdlRenderer::AtDrawnSize(const Texture& texture, const Rect& uv, const DrawList::FloatRect& dst) {
    const std::shared_ptr<SvgDocument>& document = texture.svgDocument();
    if (!document || uv != Rect{0, 0, 1, 1}) return texture;
    auto& sizes = _drawnSizes[document.get()];
    const std::size_t occurrence = sizes.size();
    sizes.push_back({dst.w, dst.h});
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    if ((w == texture.width() && h == texture.height()) || w < 1 || h < 1 || w > MaxRasterSide ||
        h > MaxRasterSide)
        return texture;
    // Stretched out of its proportions: SVG rasterizes keeping them, so the raster is stretched.
    if (std::abs(h - std::lround(dst.w * texture.height() / texture.width())) > 1) return texture;
    // The same picture drawn at another size the frame before is changing size (a scale animation):
    // resizing its raster costs less than rasterizing it again every frame.
    const auto before = _drawnSizesBefore.find(document.get());
    if (before != _drawnSizesBefore.end() && occurrence < before->second.size()) {
        const DrawnSize& last = before->second[occurrence];
        if (std::fabs(last.w - dst.w) > 0.01f || std::fabs(last.h - dst.h) > 0.01f) return texture;
    }
    const Texture exact = document->RasterAt(w, h, _frameCount);
    if (exact.ready() || _waitForPictures) return exact;
    // Until it is rasterized: the raster it has, resized, when that one is there; else this one is
    // waited for (the frame is held), and the other is never made.
    return texture.ready() ? texture : exact;
}

bool SdlRenderer::Available(const Texture& texture) {
    if (texture.ready()) return true;
    if (_waitForPictures) {
        texture.Wait();
        return true;
    }
    texture.Request();
    _picturesPending = true;
    return false;
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (ClippedOut() || color.a <= 0) return;
    DrawList::Command command;
    command.kind = DrawList::Kind::Fill;
    command.color = ToRgba8(color);
    command.destination = {rect.x, rect.y, rect.width, rect.height};
    _frame.Add(command);
    ++_drawCalls;
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (ClippedOut() || vertices.empty() || indices.empty()) return;
    if (texture != nullptr && (!Available(*texture) || _textures.Get(*texture).texture == nullptr)) return;
    std::vector<DrawList::Vertex> recorded(vertices.size());
    std::transform(vertices.begin(), vertices.end(), recorded.begin(), [](const Vertex& v) {
        return DrawList::Vertex{v.position.x, v.position.y, ToRgba8(v.color), v.uv.x, v.uv.y};
    });
    _frame.AddGeometry(texture, recorded, indices);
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
    DrawList::Command command;
    command.kind = DrawList::Kind::Clip;
    // An empty clip is handled by skipping draws: SDL treats an empty rect as no clip.
    if (_clips.empty() || ClippedOut())
        command.source = {0, 0, -1, -1};
    else
        command.source = {_visible.x, _visible.y, _visible.w, _visible.h};
    _frame.Add(command);
}

void SdlRenderer::SetRenderTarget(const Texture& target) {
    if (target && !target.isRenderTarget()) {
        Log::Error("Renderer: texture {} is not a render target", target.id());
        return;
    }
    if (target && _textures.Get(target).texture == nullptr) return;
    DrawList::Command command;
    command.kind = DrawList::Kind::Target;
    _frame.Add(command, &target);
    _target = target;
    _clips.clear();
    ApplyClip();
}

void SdlRenderer::Flush() {
    Run(_frame, _flushed);
    _flushed = _frame.size();
}

void SdlRenderer::RunCopy(const DrawList::Command& command, const Texture& texture) {
    const GpuTextureCache::Upload upload = _textures.Get(texture);
    if (upload.texture == nullptr) return;
    const auto& c = command.color;
    SDL_SetTextureColorMod(upload.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(upload.texture, c.a);
    // An opaque picture at full opacity covers what is under it: copied, not blended.
    SDL_SetTextureBlendMode(upload.texture,
                            upload.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const auto& s = command.source;
    const auto& d = command.destination;
    const SDL_Rect src{s.x, s.y, s.w, s.h};
    const SDL_FRect dst{d.x, d.y, d.w, d.h};
    if (command.flip == 0)
        SDL_RenderCopyF(_renderer.get(), upload.texture, &src, &dst);
    else
        SDL_RenderCopyExF(_renderer.get(), upload.texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(command.flip));
}

bool SdlRenderer::CoveredAfter(const DrawList& list, std::size_t clear) {
    // Only on the screen, whose size is known here.
    if (SDL_GetRenderTarget(_renderer.get()) != nullptr) return false;
    for (std::size_t i = clear + 1; i < list.size(); ++i) {
        const DrawList::Command& next = list[i];
        if (next.kind == DrawList::Kind::Clip && next.source.w < 0) continue;
        if (next.kind != DrawList::Kind::Copy || next.color.a != 255) return false;
        const GpuTextureCache::Upload upload = _textures.Get(list.texture(i));
        if (!upload.opaque) return false;
        // SDL's software renderer takes whole pixels from the left and top edges and the sizes.
        const auto& d = next.destination;
        const int left = static_cast<int>(d.x), top = static_cast<int>(d.y);
        QueryScreenSize();
        return left <= 0 && top <= 0 && left + static_cast<int>(d.w) >= _screenWidth &&
               top + static_cast<int>(d.h) >= _screenHeight;
    }
    return false;
}

void SdlRenderer::Run(const DrawList& list, std::size_t from) {
    SDL_Renderer* renderer = _renderer.get();
    for (std::size_t i = from; i < list.size(); ++i) {
        const DrawList::Command& command = list[i];
        const auto& c = command.color;
        switch (command.kind) {
        case DrawList::Kind::Clear:
            if (CoveredAfter(list, i)) break;
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderClear(renderer);
            break;
        case DrawList::Kind::Fill: {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const auto& d = command.destination;
            const SDL_FRect rect{d.x, d.y, d.w, d.h};
            SDL_RenderFillRectF(renderer, &rect);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            break;
        }
        case DrawList::Kind::Copy:
            RunCopy(command, list.texture(i));
            break;
        case DrawList::Kind::Geometry: {
            SDL_Texture* texture = nullptr;
            if (list.texture(i)) {
                texture = _textures.Get(list.texture(i)).texture;
                if (texture == nullptr) break;
                // Vertex colours carry the tint here.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
            const auto vertices = list.vertices(command);
            const auto indices = list.indices(command);
            SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                               static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
            break;
        }
        case DrawList::Kind::Clip: {
            const auto& s = command.source;
            const SDL_Rect rect{s.x, s.y, s.w, s.h};
            SDL_RenderSetClipRect(renderer, s.w < 0 ? nullptr : &rect);
            break;
        }
        case DrawList::Kind::Target:
            SDL_SetRenderTarget(renderer, list.texture(i) ? _textures.Get(list.texture(i)).texture : nullptr);
            break;
        }
    }
}

Texture SdlRenderer::ReadPixels() {
    // A GPU renderer's output is undefined once shown: draw the shown frame into it again.
    if (!_outputHoldsShown && _flushed == 0) {
        Run(_shown, 0);
        _outputHoldsShown = true;
    }
    Flush();
    const int w = outputWidth(), h = outputHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error("Renderer: cannot read pixels: {}", SDL_GetError());
        return {};
    }
    return Texture::FromPixels(w, h, std::move(pixels));
}

} // namespace Quillane
