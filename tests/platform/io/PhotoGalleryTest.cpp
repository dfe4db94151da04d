// The desktop gallery: where the Pictures and Videos folders are, safe file names, and saves that fail (a
// full disk, an unwritable folder) reported with nothing half-written left; a recording moved into the album
// is deleted only once the album holds it.

#include "ScratchFolder.h"

#include "platform/io/NativeGallerySaver.h"
#include "platform/io/PhotoGallery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <vector>

namespace Quillane {
namespace {

namespace fs = std::filesystem;
using Testing::ScratchFolder;

// Sets (or clears, with nullptr) an environment variable for one test.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Pictures and videos each have their folder, found the same way.
TEST(PhotoGallery, FoldersFollowXdgThenUserDirsThenHome) {
    struct Shelf {
        GalleryShelf shelf;
        const char* variable;
        const char* fallback;
        fs::path (*folder)();
    };
    const Shelf shelves[] = {
        {GalleryShelf::Pictures, "XDG_PICTURES_DIR", "Pictures", &PhotoGallery::PicturesFolder},
        {GalleryShelf::Videos, "XDG_VIDEOS_DIR", "Videos", &PhotoGallery::VideosFolder}};
    for (const Shelf& shelf : shelves) {
        SCOPED_TRACE(shelf.variable);
        ScratchFolder home;
        EnvironmentVariable homeVariable("HOME", home.path().c_str());
        EnvironmentVariable config("XDG_CONFIG_HOME", nullptr);
        {
            EnvironmentVariable own(shelf.variable, nullptr);
            EXPECT_EQ(shelf.folder(), home / shelf.fallback);
            fs::create_directories(home / ".config");
            std::ofstream(home / ".config" / "user-dirs.dirs")
                << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                   "XDG_PICTURES_DIR=\"$HOME/Images\"\nXDG_VIDEOS_DIR=\"$HOME/Vidéos\"\n";
            EXPECT_EQ(shelf.folder(), home / (shelf.shelf == GalleryShelf::Videos ? "Vidéos" : "Images"));
            // An entry equal to the home folder means the folder is switched off.
            std::ofstream(home / ".config" / "user-dirs.dirs") << shelf.variable << "=\"$HOME/\"\n";
            EXPECT_EQ(shelf.folder(), home / shelf.fallback);
        }
        EnvironmentVariable own(shelf.variable, (home / "Own").c_str());
        EXPECT_EQ(shelf.folder(), home / "Own");
        EXPECT_EQ(PhotoGallery::AlbumFolder("Quillane", shelf.shelf), home / "Own" / "Quillane");
    }
}

TEST(PhotoGallery, SafeFileNamesKeepLettersAndNothingThatLeavesTheFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zoé", "Zoé"},
        {"Élodie-Marie", "Élodie-Marie"},
        {"Léo Paul", "Léo_Paul"},
        {"../../etc/passwd", "______etc_passwd"},
        {"..", "__"},
        {"a\\b/c", "a_b_c"},
        {std::string("a\nb\tc\0d", 7), "a_b_c_d"},
        {"\x7F\xC2\x85x", "__x"},   // DEL and a C1 control (NEL)
        {"\xC3(bad\xFF", "__bad_"}, // broken UTF-8
        {".hidden", "_hidden"},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(PhotoGallery::SafeFileName(name), safe) << name;
}

TEST(PhotoGallery, SavesUnderAFreshNameAndReportsFoldersItCannotUse) {
    ScratchFolder pictures;
    EnvironmentVariable own("XDG_PICTURES_DIR", pictures.path().c_str());
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    const GallerySave first = PhotoGallery::SaveBytes("Quillane", "Dessin_../x", ".png", bytes);
    ASSERT_TRUE(first.saved) << first.error;
    EXPECT_EQ(first.file, pictures / "Quillane" / "Dessin____x.png");
    EXPECT_EQ(Read(first.file), std::string("\1\2\3"));
    const GallerySave second = PhotoGallery::SaveBytes("Quillane", "Dessin_../x", "png", bytes);
    EXPECT_EQ(second.file, pictures / "Quillane" / "Dessin____x_2.png") << "the first stays";

    // A Pictures "folder" that is a file: no album can be made there (root included).
    std::ofstream(pictures / "blocked") << "x";
    EnvironmentVariable blocked("XDG_PICTURES_DIR", (pictures / "blocked").c_str());
    const GallerySave refused = PhotoGallery::SaveBytes("Quillane", "Dessin", ".png", bytes);
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.error.find("cannot make the album"), std::string::npos) << refused.error;
}

// A file size limit stands for a full disk: the write fails part-way, as it does with no space left.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limit = _old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _old{};
    void (*_signal)(int) = nullptr;
};

TEST(PhotoGallery, AFullDiskIsReportedAndLeavesNoPartOfTheFile) {
    ScratchFolder pictures;
    EnvironmentVariable own("XDG_PICTURES_DIR", pictures.path().c_str());
    const std::vector<std::uint8_t> bytes(64 * 1024, 7);
    GallerySave save;
    {
        FullDisk full(1024);
        save = PhotoGallery::SaveBytes("Quillane", "Dessin_profil", ".png", bytes);
    }
    EXPECT_FALSE(save.saved);
    EXPECT_NE(save.error.find("cannot write"), std::string::npos) << save.error;
    EXPECT_TRUE(Listing(pictures / "Quillane").empty()) << "no half-written drawing";
}

TEST(NativeGallerySaver, DeletesTheRecordingOnlyOnceTheAlbumHoldsIt) {
    ScratchFolder folder;
    const fs::path video = folder / "Lecture_Zoé_20240303_140509.mp4";
    const std::string content(40 * 1024, 'v');
    int done = 0;

    // An unwritable Pictures folder, then a full disk: the recording stays, the action still runs.
    std::ofstream(folder / "blocked") << "x";
    std::ofstream(video, std::ios::binary) << content;
    {
        EnvironmentVariable blocked("XDG_VIDEOS_DIR", (folder / "blocked").c_str());
        EXPECT_FALSE(NativeGallerySaver::Save(video, [&] { ++done; }).saved);
    }
    EnvironmentVariable own("XDG_VIDEOS_DIR", (folder / "videos").c_str());
    {
        FullDisk full(1024);
        EXPECT_FALSE(NativeGallerySaver::Save(video, [&] { ++done; }).saved);
    }
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Read(video), content) << "the recording is kept until a save succeeds";
    EXPECT_TRUE(Listing(folder / "videos" / "Quillane").empty());

    const GallerySave saved = NativeGallerySaver::Save(video, [&] { ++done; });
    ASSERT_TRUE(saved.saved) << saved.error;
    EXPECT_EQ(saved.file, folder / "videos" / "Quillane" / video.filename())
        << "videos go to the Videos folder";
    EXPECT_EQ(Read(saved.file), content);
    EXPECT_FALSE(fs::exists(video));
    EXPECT_EQ(done, 3);
}

} // namespace
} // namespace Quillane
