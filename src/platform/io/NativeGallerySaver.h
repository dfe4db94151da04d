#pragma once

#include "platform/io/PhotoGallery.h"

#include <filesystem>
#include <functional>

namespace Quillane {

// Moves a recorded video into the gallery's album "Quillane" (in the Videos folder) under its own file name.
// The recording is deleted only once the gallery holds it: a failed save (a full disk, an unwritable folder)
// keeps it where it was and says why.
class NativeGallerySaver {
public:
    static constexpr const char* _album = "Quillane";

    // `done` runs at once, before the save, so the caller never waits on the disk.
    static GallerySave Save(const std::filesystem::path& video, const std::function<void()>& done);
};

} // namespace Quillane
