/*
 * Copies the video into the album through PhotoGallery, then deletes the original, so a move is a
 * copy followed by a removal.
 */
#include "platform/io/NativeGallerySaver.h"

#include "platform/core/Log.h"

namespace Quillane {

GallerySave NativeGallerySaver::Save(const std::filesystem::path& video, const std::function<void()>& done) {
    if (done) done();
    GallerySave result = PhotoGallery::SaveFile(_album, video, GalleryShelf::Videos);
    if (!result.saved) {
        Log::Warning("Gallery: the recording {} stays where it is", video.string());
        return result;
    }
    std::error_code error;
    // remove also returns false when the file is already gone; only a real error is logged, and
    // the save still counts.
    if (!std::filesystem::remove(video, error) && error)
        Log::Warning("Gallery: saved, but cannot delete {}: {}", video.string(), error.message());
    return result;
}

} // namespace Quillane
