/*
 * Fills pictures from URLs, trying memory first, then the disk, then the network. SetImgFromUrl
 * answers from _runtime at once or adds to _queue; Coordinate takes entries from there and waits
 * for Run to finish each one. Nothing queued is loaded until ResetCoversLoadingQueue has started
 * Coordinate. Run also records every key it handles in _whitelist while the disk cache is on, and
 * the cleanup on closing keeps just those files.
 */
#include "library/CoverLoader.h"

#include "library/CoverKey.h"
#include "library/LoadingIndicator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"
#include "platform/io/HttpClient.h"
#include "platform/io/SettingsStore.h"
#include "platform/media/PictureDecoder.h"

#include <memory>
#include <system_error>

namespace Quillane {

void ShowLoadedPicture(RawImage& image, const Texture& texture) {
    Transform& transform = image.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        if (transform.GetChild(i).gameObject().name() == LoadingIndicator::NAME) {
            GameObject::Destroy(transform.GetChild(i).gameObject());
            break;
        }
    image.SetTexture(texture);
    image.SetColor({1, 1, 1, 1});
}

bool CoverLoader::Disabled(const char* key) {
    // Only the value 1 switches a cache off; a key that was never set reads as 0.
    return SettingsStore::Main().GetInt(key, 0) == 1;
}

void CoverLoader::Awake() {
    _cachePath = DataFolder::Path() / "covers/";
    std::error_code error;
    std::filesystem::create_directories(_cachePath, error);
    if (error) Log::Error("The covers folder {} cannot be made: {}", _cachePath.string(), error.message());
}

void CoverLoader::OnDestroy() {
    ClearCoversLoadingQueue();
    CleanupCoversCache(false);
    ClearRuntimeCache();
}

void CoverLoader::SetImgFromUrl(RawImage& image, const std::string& url, Callback callback) {
    if (url.empty()) return;
    LoadingIndicator::Place(image.rectTransform());
    const std::string key = CoverKey(url);
    const auto cached = _runtime.find(key);
    // With the memory cache switched off even a stored texture is passed over, and the request
    // takes the queue like a new one.
    if (Disabled(DISABLE_RUNTIME_CACHE) || cached == _runtime.end()) {
        _queue.push_back({image, url, key, std::move(callback)});
        return;
    }
    ShowLoadedPicture(image, cached->second);
    if (callback) callback(cached->second);
}

void CoverLoader::ResetCoversLoadingQueue() {
    ClearCoversLoadingQueue();
    StartTask(Coordinate());
}

void CoverLoader::ClearCoversLoadingQueue() {
    _queue.clear();
}

Task CoverLoader::Coordinate() {
    for (;;) {
        if (_queue.empty()) {
            co_await WaitFrames{1};
            continue;
        }
        // The entry leaves the queue before the wait, so clearing the queue meanwhile drops only
        // the loads not yet begun; this one runs on.
        Load load = std::move(_queue.front());
        _queue.pop_front();
        co_await Run(std::move(load));
    }
}

Task CoverLoader::Run(Load load) {
    const bool diskCache = !Disabled(DISABLE_CACHE);
    const std::filesystem::path path = _cachePath / load.key;
    std::error_code error;
    const bool cached = diskCache && std::filesystem::is_regular_file(path, error);
    // The path is noted before the outcome is known. With the disk cache off nothing is noted, so
    // the cleanup on closing empties the folder of its files.
    if (diskCache) _whitelist.insert(path.string());

    std::optional<std::string> bytes;
    std::string failure;
    if (cached) {
        bytes = AtomicFile::Read(path);
        if (!bytes) failure = "cannot read " + path.string();
    } else {
        ++_downloads;
        // The answer is shared with the callback, so a response that comes after this task has
        // gone still has somewhere to be written.
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        HttpRequest request;
        request.url = load.url;
        request.followRedirects = true;
        HttpClient::Main().Send(std::move(request),
                                [answer](HttpResponse response) { *answer = std::move(response); });
        co_await WaitUntil{[arrived = answer.get()] { return arrived->has_value(); }};
        const HttpResponse& response = **answer;
        if (response.networkError || response.isHttpError())
            failure = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        else
            bytes = response.body;
    }
    // The picture may have been destroyed during the download. The bytes are then dropped before
    // decoding and reach neither cache.
    if (!load.image) co_return;
    RgbaPicture picture;
    if (bytes) picture = PictureDecoder::Decode(*bytes, load.url);
    if (picture.empty()) {
        Log::Warning("Cover {} not shown: {}", load.url, failure.empty() ? "unreadable picture" : failure);
        // A damaged file would fail every later visit: the next request downloads the picture again.
        if (cached && bytes) std::filesystem::remove(path, error);
        co_return; // the indicator stays
    }
    const Texture texture = Texture::FromPixels(picture.width, picture.height, std::move(picture.rgba));
    ShowLoadedPicture(*load.image, texture);
    if (!Disabled(DISABLE_RUNTIME_CACHE)) _runtime[load.key] = texture;
    // Writing comes after a successful decode, so an answer that is not a picture never lands on
    // the disk. The file holds the bytes as received, not the decoded pixels.
    if (diskCache && !cached && !AtomicFile::Write(path, *bytes))
        Log::Warning("Cover {} not kept on disk", load.url);
    if (load.callback) load.callback(texture);
}

void CoverLoader::CleanupCoversCache(bool forceAll) {
    std::error_code error;
    // If the folder cannot be opened, the error overload yields an empty range and the loop does
    // nothing.
    for (const auto& entry : std::filesystem::directory_iterator(_cachePath, error)) {
        if (!entry.is_regular_file(error)) continue;
        // Both strings are _cachePath with the file name appended, so they can be compared as
        // text.
        if (forceAll || !_whitelist.contains(entry.path().string()))
            std::filesystem::remove(entry.path(), error);
    }
}

void CoverLoader::ClearRuntimeCache() {
    _runtime.clear();
}

} // namespace Quillane
