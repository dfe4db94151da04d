#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/Pixels.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/SvgRasterizer.h"

namespace Quillane {

struct Texture::Data {
    int width = 0;
    int height = 0;
    bool renderTarget = false;
    bool smooth = true;
    std::uint64_t id = 0;
    std::uint32_t version = 0;
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<SvgDocument> svg;
};

namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

const std::vector<std::uint8_t> noPixels;
const std::shared_ptr<SvgDocument> noDocument;

} // namespace

Texture Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture: {}x{} pixels need {} bytes, got {}", width, height,
                   static_cast<long long>(width) * height * 4, rgba.size());
        return {};
    }
    auto data = std::make_shared<Data>();
    data->width = width;
    data->height = height;
    data->id = NextId();
    data->pixels = std::move(rgba);
    return Texture(std::move(data));
}

Texture Texture::FromPngFile(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Error("Texture: cannot read image {}: {}", path.string(), IMG_GetError());
        return {};
    }
    const int width = surface->w, height = surface->h;
    std::vector<std::uint8_t> rgba = Pixels::FromSurface(surface);
    SDL_FreeSurface(surface);
    return FromPixels(width, height, std::move(rgba));
}

Texture Texture::FromSvgFile(const std::filesystem::path& path, int width, int height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture: cannot open {}", path.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    Texture texture = FromSvgData(text.str(), width, height);
    if (!texture) Log::Error("Texture: {} is not a usable SVG picture", path.string());
    return texture;
}

Texture Texture::FromSvgData(std::string_view svg, int width, int height) {
    return FromSvgDocument(std::make_shared<SvgDocument>(std::string(svg)), width, height);
}

Texture Texture::FromSvgDocument(std::shared_ptr<SvgDocument> document, int width, int height) {
    std::string error;
    auto image = SvgRasterizer::Rasterize(document->text(), width, height, error);
    if (!image) {
        Log::Error("Texture: SVG data: {}", error);
        return {};
    }
    Texture texture = FromPixels(image->width, image->height, std::move(image->rgba));
    texture._data->svg = std::move(document);
    return texture;
}

Texture Texture::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Texture: render target of {}x{} pixels", width, height);
        return {};
    }
    auto data = std::make_shared<Data>();
    data->width = width;
    data->height = height;
    data->renderTarget = true;
    data->id = NextId();
    return Texture(std::move(data));
}

int Texture::width() const {
    return _data ? _data->width : 0;
}
int Texture::height() const {
    return _data ? _data->height : 0;
}
bool Texture::isRenderTarget() const {
    return _data && _data->renderTarget;
}
std::uint64_t Texture::id() const {
    return _data ? _data->id : 0;
}
std::uint32_t Texture::version() const {
    return _data ? _data->version : 0;
}
const std::vector<std::uint8_t>& Texture::pixels() const {
    return _data ? _data->pixels : noPixels;
}
const std::shared_ptr<SvgDocument>& Texture::svgDocument() const {
    return _data ? _data->svg : noDocument;
}
bool Texture::smooth() const {
    return !_data || _data->smooth;
}

void Texture::SetSmooth(bool smooth) {
    if (_data && _data->smooth != smooth) {
        _data->smooth = smooth;
        ++_data->version;
    }
}

Color Texture::GetPixel(int x, int y) const {
    if (!_data || _data->pixels.empty() || x < 0 || y < 0 || x >= _data->width || y >= _data->height)
        return Color{0, 0, 0, 0};
    const std::uint8_t* p = _data->pixels.data() + (static_cast<std::size_t>(y) * _data->width + x) * 4;
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::UpdatePixels(std::vector<std::uint8_t> rgba) {
    if (!_data || _data->renderTarget || rgba.size() != _data->pixels.size()) {
        Log::Error("Texture: UpdatePixels needs {} bytes, got {}", pixels().size(), rgba.size());
        return;
    }
    _data->pixels = std::move(rgba);
    ++_data->version;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
    if (!_data || _data->pixels.empty()) {
        Log::Error("Texture: nothing to save to {}", path.string());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_data->pixels.data()), _data->width,
                                           _data->height, 32, _data->width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Texture: cannot write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Quillane
