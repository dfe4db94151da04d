/*
 * Finds the album's folder and writes files into it under safe, unused names. SaveFile reads its
 * source whole into memory and passes it to SaveBytes, where both ways of saving meet: it resolves
 * the folder, creates it, picks a name and writes through AtomicFile. The outcome travels back in
 * a GallerySave, with the reason in its error text when a step fails. No state is kept, so changed
 * variables or settings count from the next call.
 */
#include "platform/io/PhotoGallery.h"

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace Quillane {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as empty text.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The entry `name` (XDG_PICTURES_DIR…) of user-dirs.dirs ("$HOME/Pictures" or an absolute path);
// empty when absent.
fs::path FromUserDirs(const fs::path& home, const std::string& name) {
    const std::string config = Env("XDG_CONFIG_HOME");
    const fs::path file = (config.empty() ? home / ".config" : fs::path(config)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = name + "=\"";
        // The length test refuses a line that stops at its opening quote. XDG_VIDEOS_DIR=" has 16
        // characters, as many as the key, so that quote would pass as the closing one and the
        // length below would wrap around.
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) {
            // For "$HOME/Films" the rest is "/Films". relative_path drops the leading slash,
            // because joining an absolute path to home would replace home altogether.
            fs::path rest = value.substr(5);
            value = (home / rest.relative_path()).string();
        }
        // Relative entries are not allowed; one equal to the home folder means "no such folder".
        const fs::path folder = fs::path(value).lexically_normal();
        // Appending "" gives both sides a trailing slash, so /home/u and /home/u/ compare as
        // equal. A refused entry does not end the search; later lines are still read.
        if (folder.is_absolute() && (folder / "") != (home / "").lexically_normal()) return folder;
    }
    return {};
}

// One of the user's folders: its variable, else its user-dirs.dirs entry, else home/fallback.
fs::path UserFolder(const char* variable, const char* fallback) {
    // A relative path in the variable is ignored and the search goes on. The same name then serves
    // as the key in user-dirs.dirs.
    if (const std::string own = Env(variable); !own.empty() && fs::path(own).is_absolute()) return own;
    const std::string home = Env("HOME");
    if (home.empty()) return {};
    if (fs::path listed = FromUserDirs(home, variable); !listed.empty()) return listed;
    return fs::path(home) / fallback;
}

} // namespace

fs::path PhotoGallery::PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR", "Pictures");
}

fs::path PhotoGallery::VideosFolder() {
    return UserFolder("XDG_VIDEOS_DIR", "Videos");
}

fs::path PhotoGallery::AlbumFolder(std::string_view album, GalleryShelf shelf) {
    const fs::path root = shelf == GalleryShelf::Videos ? VideosFolder() : PicturesFolder();
    // An empty root is passed on as it is; joined with the album it would become a path relative
    // to the working directory.
    return root.empty() ? root : root / SafeFileName(album);
}

// Walks the bytes as UTF-8 and replaces what it refuses: "a b/é" becomes "a_b_é". Dots are
// replaced too, so an extension has to be added afterwards. An empty name stays empty.
std::string PhotoGallery::SafeFileName(std::string_view name) {
    std::string safe;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            safe += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
            ++i;
            continue;
        }
        // A well-formed letter beyond ASCII (Élodie, Zoé) stays; a broken sequence or a C1 control
        // becomes '_'.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        bool whole = length > 0 && i + length <= name.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        // C2 80 to C2 9F are the C1 controls; from C2 A0 on, the characters are kept.
        const bool control = whole && c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0;
        safe += whole && !control ? std::string(name.substr(i, length)) : "_";
        // After a broken sequence only one byte is skipped, so the next is judged by itself: E2 41
        // gives "_A". A control is whole, so its two bytes become a single '_'.
        i += whole ? length : 1;
    }
    return safe;
}

GallerySave PhotoGallery::SaveBytes(std::string_view album, std::string_view stem, std::string_view extension,
                                    std::span<const std::uint8_t> bytes, GalleryShelf shelf) {
    GallerySave result;
    const fs::path folder = AlbumFolder(album, shelf);
    if (folder.empty()) {
        result.error = shelf == GalleryShelf::Videos ? "no Videos folder (HOME is not set)"
                                                     : "no Pictures folder (HOME is not set)";
        Log::Error("Gallery: {}", result.error);
        return result;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        result.error = "cannot make the album " + folder.string() + ": " +
                       (error ? error.message() : std::string("not a folder"));
        Log::Error("Gallery: {}", result.error);
        return result;
    }
    const std::string safe = SafeFileName(stem);
    // The leading dot is removed first, since SafeFileName would turn it into '_'. Both "mp4" and
    // ".mp4" end up as ".mp4".
    const std::string ext = "." + SafeFileName(extension.starts_with('.') ? extension.substr(1) : extension);
    fs::path file = folder / (safe + ext);
    // With a.png and a_2.png present, the next file is a_3.png. A name whose temporary file exists
    // counts as taken too.
    for (int n = 2; fs::exists(file) || fs::exists(AtomicFile::TemporaryPath(file)); ++n)
        file = folder / (safe + "_" + std::to_string(n) + ext);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!AtomicFile::Write(file, text, 0644)) {
        // Copied at once, because building the message and logging may change errno.
        const int cause = errno;
        result.error = "cannot write " + file.string() + ": " + std::strerror(cause);
        Log::Error("Gallery: {}", result.error);
        return result;
    }
    Log::Info("Gallery: saved {}", file.string());
    result.saved = true;
    result.file = file;
    return result;
}

GallerySave PhotoGallery::SaveFile(std::string_view album, const fs::path& source, GalleryShelf shelf) {
    const auto content = AtomicFile::Read(source);
    if (!content) {
        GallerySave result;
        result.error = "cannot read " + source.string();
        Log::Error("Gallery: {}", result.error);
        return result;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(content->data());
    // Only the last extension is split off: clip.tar.mp4 is saved as clip_tar.mp4. The span points
    // into content, which lives until SaveBytes returns.
    return SaveBytes(album, source.stem().string(), source.extension().string(), {data, content->size()},
                     shelf);
}

} // namespace Quillane
