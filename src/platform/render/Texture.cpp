/*
 * Textures are handles on a shared Data block that holds the size, identity, version and pixels. A
 * picture either gets its bytes at once or carries a `make` function. Request moves that function
 * into a worker job, whose result comes back through a Delivery. Resolve is where lazy pixels
 * enter Data, either by running `make` on the spot or by waiting for the Delivery, so even const
 * readers can change Data and block. Delivery has a mutex but Data has none, so copies of one lazy
 * texture must not be requested or resolved from two threads at once.
 */
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/Pixels.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/SvgRasterizer.h"

namespace Quillane {

// The pixels of a requested lazy texture, handed over by the worker that made them.
struct Texture::Delivery {
    std::mutex mutex;
    std::condition_variable delivered;
    bool done = false; // under the mutex
    // Lets Texture::ready() poll without taking the mutex. The release store in Deliver pairs with
    // the acquire load there, so whoever sees true also sees the bytes written before it.
    std::atomic<bool> ready{false};
    std::vector<std::uint8_t> rgba;

    void Deliver(std::vector<std::uint8_t> pixels) {
        {
            std::lock_guard lock(mutex);
            // The first delivery wins: a later one must not replace bytes that Resolve may already
            // have moved out.
            if (done) return;
            rgba = std::move(pixels);
            done = true;
            ready.store(true, std::memory_order_release);
        }
        // Notifying after the lock is released spares the woken thread from blocking on the mutex
        // straight away.
        delivered.notify_all();
    }
};

struct Texture::Data {
    int width = 0;
    int height = 0;
    bool renderTarget = false;
    bool smooth = true;
    std::uint64_t id = 0;
    std::uint32_t version = 0;
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<SvgDocument> svg;
    // A lazy texture's pixels: how to make them until requested, then their delivery until taken in.
    std::function<std::vector<std::uint8_t>()> make;
    // Request fills this as it empties `make`, and Resolve clears whichever of the two is set.
    // With both empty there is nothing left to wait for.
    std::shared_ptr<Delivery> delivery;

    void Accept(std::vector<std::uint8_t> rgba) {
        // The cast comes first so that the whole product is computed in size_t. A 640x480 picture
        // needs 640 * 480 * 4 = 1228800 bytes.
        const std::size_t size = static_cast<std::size_t>(width) * height * 4;
        if (rgba.size() == size)
            pixels = std::move(rgba);
        else
            pixels.assign(size, 0); // the picture could not be made (logged where it failed)
    }

    // Takes the pixels in: made now when not requested, else waited for.
    void Resolve() {
        if (make) {
            // `make` is emptied before it runs. A moved-from std::function is left in an
            // unspecified state, so the explicit nullptr is what lets ready() and Request see that
            // it is gone.
            auto made = std::move(make);
            make = nullptr;
            Accept(made());
            return;
        }
        if (!delivery) return;
        std::unique_lock lock(delivery->mutex);
        // The predicate covers both a worker that finished before this call and a spurious
        // wake-up.
        delivery->delivered.wait(lock, [this] { return delivery->done; });
        Accept(std::move(delivery->rgba));
        // The mutex lives inside the Delivery, and the reset may destroy it if the worker has
        // already let go, so it has to be unlocked first.
        lock.unlock();
        delivery.reset();
    }
};

namespace {

// Counting starts at 1 because id() returns 0 for an empty texture. The counter is atomic, so
// threads creating textures at the same time get different numbers.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// pixels() and svgDocument() return references, so an empty texture needs objects that outlive the
// call to refer to.
const std::vector<std::uint8_t> noPixels;
const std::shared_ptr<SvgDocument> noDocument;

} // namespace

std::shared_ptr<Texture::Data> Texture::NewData(int width, int height) {
    auto data = std::make_shared<Data>();
    data->width = width;
    data->height = height;
    data->id = NextId();
    return data;
}

Texture Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture: {}x{} pixels need {} bytes, got {}", width, height,
                   static_cast<long long>(width) * height * 4, rgba.size());
        return {};
    }
    auto data = NewData(width, height);
    data->pixels = std::move(rgba);
    return Texture(std::move(data));
}

Texture Texture::FromPngFile(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Error("Texture: cannot read image {}: {}", path.string(), IMG_GetError());
        return {};
    }
    // The size is read before SDL_FreeSurface, after which the surface must not be touched.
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

namespace {

// Rasterizing the document at that size, for a lazy texture.
std::function<std::vector<std::uint8_t>()> Rasterizing(std::shared_ptr<const SvgDocument> document, int width,
                                                       int height) {
    // The closure shares ownership of the document, so it can run on a worker after the texture
    // that asked for it is gone. A failed rasterization returns no bytes, which Accept turns into
    // a transparent picture.
    return [document = std::move(document), width, height] {
        std::string error;
        auto image = SvgRasterizer::Rasterize(document->text(), width, height, error);
        if (!image) Log::Error("Texture: SVG data at {}x{}: {}", width, height, error);
        return image ? std::move(image->rgba) : std::vector<std::uint8_t>{};
    };
}

} // namespace

Texture Texture::FromSvgDocument(std::shared_ptr<SvgDocument> document, int width, int height) {
    std::string error;
    // Measuring now gives the final size, with a zero side worked out, and reports a bad document
    // to the caller at once. Only the rasterizing is put off.
    const auto size = SvgRasterizer::Measure(document->text(), width, height, error);
    if (!size) {
        Log::Error("Texture: SVG data: {}", error);
        return {};
    }
    Texture texture = Lazy(size->width, size->height, Rasterizing(document, size->width, size->height));
    texture._data->svg = std::move(document);
    return texture;
}

Texture Texture::RasterOf(std::shared_ptr<const SvgDocument> document, int width, int height) {
    Texture texture = Lazy(width, height, Rasterizing(std::move(document), width, height));
    texture.Request();
    return texture;
}

Texture Texture::Lazy(int width, int height, std::function<std::vector<std::uint8_t>()> make) {
    if (width <= 0 || height <= 0) {
        Log::Error("Texture: lazy texture of {}x{} pixels", width, height);
        return {};
    }
    auto data = NewData(width, height);
    data->make = std::move(make);
    return Texture(std::move(data));
}

bool Texture::ready() const {
    // A texture with neither `make` nor a Delivery is ready, which includes empty ones and render
    // targets. With a Delivery, true means the bytes have arrived, though they stay there until
    // Resolve moves them into Data.
    return !_data ||
           (!_data->make && (!_data->delivery || _data->delivery->ready.load(std::memory_order_acquire)));
}

namespace {

// Makes a lazy texture's pixels on a worker; dropped unrun (a pool that stops), delivers none, so
// nothing waits for it forever.
struct DeliveryJob {
    std::function<std::vector<std::uint8_t>()> make;
    std::function<void(std::vector<std::uint8_t>)> deliver;
    // Runs when the last reference to the job goes. After a completed Run `deliver` is null and
    // nothing happens; otherwise the empty result wakes whoever waits in Resolve.
    ~DeliveryJob() {
        if (deliver) deliver({});
    }
    void Run() {
        deliver(make());
        deliver = nullptr;
    }
};

} // namespace

void Texture::Request() const {
    if (!_data || !_data->make) return;
    auto delivery = std::make_shared<Delivery>();
    _data->delivery = delivery;
    // Held by shared_ptr so that copies of the posted lambda refer to one job. A DeliveryJob
    // copied by value would deliver an empty result as soon as one copy was destroyed.
    auto job = std::make_shared<DeliveryJob>();
    job->make = std::move(_data->make);
    // Captures the Delivery rather than Data, so dropping the texture while the worker is busy is
    // harmless: the bytes go to a Delivery nobody reads.
    job->deliver = [delivery](std::vector<std::uint8_t> rgba) { delivery->Deliver(std::move(rgba)); };
    _data->make = nullptr;
    WorkerPool::Shared().Post([job] { job->Run(); });
}

void Texture::Wait() const {
    if (_data) _data->Resolve();
}

Texture Texture::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Texture: render target of {}x{} pixels", width, height);
        return {};
    }
    auto data = NewData(width, height);
    data->renderTarget = true;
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
    if (!_data) return noPixels;
    _data->Resolve();
    return _data->pixels;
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
        // The version also moves on a filter change, so a renderer comparing versions notices it.
        // Setting the same value again leaves it alone.
        ++_data->version;
    }
}

Color Texture::GetPixel(int x, int y) const {
    Wait();
    if (!_data || _data->pixels.empty() || x < 0 || y < 0 || x >= _data->width || y >= _data->height)
        return Color{0, 0, 0, 0};
    // Rows are packed without padding. In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const std::uint8_t* p = _data->pixels.data() + (static_cast<std::size_t>(y) * _data->width + x) * 4;
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::UpdatePixels(std::vector<std::uint8_t> rgba) {
    // Pending pixels are taken in first, so that the size check has the real byte count and a late
    // delivery cannot overwrite the new image.
    Wait();
    if (!_data || _data->renderTarget || rgba.size() != _data->pixels.size()) {
        Log::Error("Texture: UpdatePixels needs {} bytes, got {}", pixels().size(), rgba.size());
        return;
    }
    _data->pixels = std::move(rgba);
    ++_data->version;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
    Wait();
    if (!_data || _data->pixels.empty()) {
        Log::Error("Texture: nothing to save to {}", path.string());
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so the pixels must stay put
    // until it is freed. RGBA32 means R, G, B, A in byte order on any CPU, with a pitch of width *
    // 4.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_data->pixels.data()), _data->width,
                                           _data->height, 32, _data->width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Texture: cannot write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> bytes;
    if (!_data || _data->pixels.empty()) {
        Log::Error("Texture: nothing to encode");
        return bytes;
    }
    // A write-only stream that grows the vector, so the encoder never touches the disk.
    SDL_RWops* out = SDL_AllocRW();
    if (out == nullptr) return bytes;
    out->hidden.unknown.data1 = &bytes;
    // SDL expects the number of objects written, not bytes, so returning `count` reports full
    // success.
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto& sink = *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        sink.insert(sink.end(), from, from + size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_data->pixels.data()), _data->width,
                                           _data->height, 32, _data->width * 4, SDL_PIXELFORMAT_RGBA32);
    // The final 1 makes SDL_image close the stream, which frees `out`, so it must not be used
    // after this call.
    const bool encoded = surface != nullptr && IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    // Without a surface the encoder never ran, so the stream is still open and has to be closed
    // here.
    if (surface == nullptr) SDL_RWclose(out);
    if (!encoded) {
        Log::Error("Texture: cannot encode a PNG: {}", SDL_GetError());
        // A failed encode may have written part of a file already; callers recognise failure by an
        // empty result.
        bytes.clear();
    }
    return bytes;
}

} // namespace Quillane
