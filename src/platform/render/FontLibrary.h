#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Quillane {

// The game's fonts by family name, opened through SDL_ttf once per pixel size.
// Families: "Andika" (print letters for beginning readers, real bold face), "Ecolier" (French school
// cursive, bold drawn by SDL_ttf) and "Emoji" (Noto Color Emoji, one fixed bitmap size).
// Files are looked up in <content>/fonts/ first, then in the system font folders.
class FontLibrary {
public:
    static constexpr std::string_view DefaultFamily = "Andika";
    // Noto Color Emoji has one bitmap strike: glyphs 109 px per em (128 px rows), whatever is asked.
    static constexpr int EmojiStrikeEm = 109;
    // Sizes asked for are kept within 1..MaxPixelSize.
    static constexpr int MaxPixelSize = 1000;

    explicit FontLibrary(const std::filesystem::path& contentDir = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // An unknown family falls back to Andika (warned once); nullptr only when no font file exists.
    TTF_Font* Get(std::string_view family, int pixelSize, bool bold);
    // The colour emoji font at its strike; nullptr when it is not installed.
    TTF_Font* Emoji();
    // Where the family's file was found (empty when it was not).
    std::filesystem::path FileOf(std::string_view family, bool bold) const;

private:
    TTF_Font* Open(const std::filesystem::path& file, int pixelSize);

    std::vector<std::filesystem::path> _dirs;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> _fonts;
    std::set<std::string> _warned;
};

} // namespace Quillane
