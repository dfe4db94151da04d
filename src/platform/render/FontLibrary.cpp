/*
 * Resolves a family name, size and boldness to an open SDL_ttf font and keeps it for later
 * requests. Get settles the family and size and looks in the cache; on a miss FileOf searches the
 * folders in order and Open loads the face. The library closes its fonts when destroyed, so
 * callers must neither close them nor use them afterwards.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

struct Family {
    std::string_view name;
    std::string_view regular;
    std::string_view bold; // empty: SDL_ttf emboldens the regular face
};

constexpr std::array families{
    Family{"Andika", "Andika-Regular.ttf", "Andika-Bold.ttf"},
    Family{"Ecolier", "Ecolier-court.ttf", ""},
    Family{"Emoji", "NotoColorEmoji.ttf", ""},
};

const Family* FindFamily(std::string_view name) {
    auto it =
        std::find_if(families.begin(), families.end(), [name](const Family& f) { return f.name == name; });
    return it != families.end() ? &*it : nullptr;
}

} // namespace

FontLibrary::FontLibrary(const std::filesystem::path& contentDir) {
    if (!contentDir.empty()) _dirs.push_back(contentDir / "fonts");
    for (const char* dir : {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/ecolier-court",
                            "/usr/share/fonts/truetype/noto"})
        _dirs.emplace_back(dir);
    if (TTF_Init() != 0) Log::Error("Fonts: SDL_ttf cannot start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
    TTF_Quit();
}

std::filesystem::path FontLibrary::FileOf(std::string_view family, bool bold) const {
    const Family* f = FindFamily(family);
    if (f == nullptr) return {};
    // A family without a bold file resolves to its regular one: bold "Ecolier" gives
    // Ecolier-court.ttf, and Get sets the bold style afterwards.
    const std::string_view file = bold && !f->bold.empty() ? f->bold : f->regular;
    for (const auto& dir : _dirs) {
        std::error_code ec;
        // With the error_code a folder that is missing or cannot be read counts as no match
        // instead of throwing.
        if (std::filesystem::is_regular_file(dir / file, ec)) return dir / file;
    }
    return {};
}

TTF_Font* FontLibrary::Open(const std::filesystem::path& file, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error("Fonts: cannot open {}: {}", file.string(), TTF_GetError());
        return nullptr;
    }
    // Shaping through HarfBuzz: Latin script, left to right (French).
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, "Latn");
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* FontLibrary::Get(std::string_view family, int pixelSize, bool bold) {
    if (FindFamily(family) == nullptr) {
        if (_warned.insert(std::string(family)).second)
            Log::Warning("Fonts: unknown font \"{}\", using {}", family, DefaultFamily);
        family = DefaultFamily;
    }
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Built after the fallback and the clamp, so that requests ending up the same share one font:
    // sizes 1000 and 2000 both use the entry for 1000.
    const auto key = std::make_tuple(std::string(family), pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;

    const std::filesystem::path file = FileOf(family, bold);
    if (file.empty()) {
        if (_warned.insert(std::string(family) + (bold ? " bold" : "")).second)
            Log::Error("Fonts: no file for \"{}\" in <content>/fonts or the system folders", family);
        return nullptr;
    }
    TTF_Font* font = Open(file, pixelSize);
    // The style belongs to the font object. As bold is part of the key, the regular font of the
    // same size is another object and stays unchanged.
    if (font != nullptr && bold && FindFamily(family)->bold.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failed open is stored as null too, so repeating the request neither tries nor logs again.
    // A file that was not found returns earlier and is searched for each time.
    _fonts.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Emoji() {
    return Get("Emoji", EmojiStrikeEm, false);
}

} // namespace Quillane
