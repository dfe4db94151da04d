#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Quillane {

class RawImage;

// Cover pictures by URL, one at a time through a queue, kept in two caches: textures in memory for
// this visit (by key), and the downloaded files on disk under the data folder's "covers/" (named by
// key) between visits. The settings "DisableLibraryRuntimeCache" and "DisableLibraryCache" switch
// either cache off.
class CoverLoader : public Component {
public:
    static constexpr const char* DISABLE_RUNTIME_CACHE = "DisableLibraryRuntimeCache";
    static constexpr const char* DISABLE_CACHE = "DisableLibraryCache";

    using Callback = std::function<void(const Texture&)>;

    // Shows the picture at url in image, then calls back; an empty url does nothing.
    void SetImgFromUrl(RawImage& image, const std::string& url, Callback callback = {});

    void ResetCoversLoadingQueue();
    void ClearCoversLoadingQueue();
    // Deletes the files of the covers folder not requested since this loader was made, or all.
    void CleanupCoversCache(bool forceAll);
    void ClearRuntimeCache();

    const std::filesystem::path& coversCachePath() const { return _cachePath; }
    const std::set<std::string>& coversCacheWhitelist() const { return _whitelist; }
    std::size_t runtimeCacheSize() const { return _runtime.size(); }
    std::size_t queueLength() const { return _queue.size(); }
    // Downloads started so far (files read from the disk are not counted).
    int downloadCount() const { return _downloads; }

protected:
    void Awake() override;
    // Closing (with the library home): the queue dropped, the covers not asked for this visit deleted
    // from the disk, the memory cache let go.
    void OnDestroy() override;

private:
    struct Load {
        Ref<RawImage> image;
        std::string url;
        std::string key;
        Callback callback;
    };
    Task Coordinate();
    Task Run(Load load);
    static bool Disabled(const char* key);

    std::filesystem::path _cachePath;
    std::set<std::string> _whitelist;
    std::map<std::string, Texture> _runtime;
    std::deque<Load> _queue;
    int _downloads = 0;
};

// Shows a texture in a picture and takes its loading indicator away.
void ShowLoadedPicture(RawImage& image, const Texture& texture);

} // namespace Quillane
