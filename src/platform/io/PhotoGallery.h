#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Quillane {

// What a save to the gallery came to: the file written, or why nothing was (the disk is full, the
// folder cannot be made or written). Nothing half-written is ever left in the album.
struct GallerySave {
    bool saved = false;
    std::filesystem::path file;
    std::string error;
};

// Which of the user's folders an album lives in: pictures, or videos.
enum class GalleryShelf { Pictures, Videos };

// The desktop's photo gallery: an album is a folder of the user's Pictures folder, or of the Videos
// folder for videos (XDG: the $XDG_PICTURES_DIR or $XDG_VIDEOS_DIR variable, else the user-dirs.dirs
// entry, else ~/Pictures or ~/Videos).
class PhotoGallery {
public:
    // Empty when no home folder is known.
    static std::filesystem::path PicturesFolder();
    static std::filesystem::path VideosFolder();
    static std::filesystem::path AlbumFolder(std::string_view album,
                                             GalleryShelf shelf = GalleryShelf::Pictures);
    // A file name made only of letters, digits, '-' and '_' (any other character becomes '_'), so a
    // name from outside (a child's name) can never leave the album or hide a file.
    static std::string SafeFileName(std::string_view name);

    // Writes `bytes` as album/<safe stem><extension>, under a fresh name when that one is taken.
    static GallerySave SaveBytes(std::string_view album, std::string_view stem, std::string_view extension,
                                 std::span<const std::uint8_t> bytes,
                                 GalleryShelf shelf = GalleryShelf::Pictures);
    // Copies the file at `source` into the album under its own (made safe) name.
    static GallerySave SaveFile(std::string_view album, const std::filesystem::path& source,
                                GalleryShelf shelf = GalleryShelf::Pictures);
};

} // namespace Quillane
