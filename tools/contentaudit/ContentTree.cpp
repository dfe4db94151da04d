/*
 * Tells whether a resource path or an emoji named by a record can be found in the built tree.
 * Paths go through one syntax check before the disk is asked, so a malformed one simply counts as
 * not found. Emoji are looked up in a FreeType face that the constructor opens once and the tree
 * keeps for its lifetime.
 */
#include "contentaudit/ContentTree.h"

#include "platform/render/TextRuns.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace Quillane::Tools {

namespace fs = std::filesystem;

// The shipped emoji font, to tell whether it draws a word's emoji.
struct ContentTree::EmojiFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face stays null when FreeType does not start or the font cannot be opened; HasPicture
    // then answers false for emoji.
    explicit EmojiFont(const fs::path& font) {
        if (FT_Init_FreeType(&library) == 0 && fs::exists(font)) FT_New_Face(library, font.c_str(), 0, &face);
    }
    // The face goes first: FT_Done_FreeType also destroys the library's faces, which would leave
    // this handle dangling.
    ~EmojiFont() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// A resource path stays inside the tree: relative, no "..", no backslash, no empty part.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find('\\') != std::string_view::npos || path.find("//") != std::string_view::npos)
        return false;
    // The added slashes let one search find a dot part at either end too: "../a" becomes "/../a/",
    // while "a..b" still passes.
    const std::string wrapped = "/" + std::string(path) + "/";
    return wrapped.find("/../") == std::string::npos && wrapped.find("/./") == std::string::npos;
}

} // namespace

ContentTree::ContentTree(fs::path built, fs::path source)
    : _built(std::move(built)), _source(std::move(source)),
      _emoji(std::make_unique<EmojiFont>(_built / "fonts/NotoColorEmoji.ttf")) {
}

// Defined here because the unique_ptr needs the complete EmojiFont to delete it.
ContentTree::~ContentTree() = default;

std::string ContentTree::Shown(const fs::path& builtFile) const {
    const fs::path relative = builtFile.lexically_relative(_built);
    const fs::path source = _source / relative;
    return fs::exists(source) ? source.string() : builtFile.string();
}

bool ContentTree::HasPictureFolder(std::string_view folder) const {
    return IsResourcePath(folder) && fs::is_directory(_built / std::string(folder));
}

bool ContentTree::Exists(std::string_view path, std::string_view extension) const {
    return IsResourcePath(path) && fs::is_regular_file(_built / (std::string(path) + std::string(extension)));
}

bool ContentTree::HasClip(std::string_view path) const {
    return Exists(path, ".wav");
}

bool ContentTree::HasPicture(std::string_view picture) const {
    if (std::any_of(picture.begin(), picture.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return _emoji->face != nullptr && FT_Get_Char_Index(_emoji->face, [&] {
                                              // Only the first code point is looked up, so an
                                              // emoji made of several is judged by its first.
                                              std::size_t at = 0;
                                              return TextRuns::Next(picture, at);
                                          }()) != 0;
    return Exists(picture, ".svg") || Exists(picture, ".png");
}

bool ContentTree::HasFile(std::string_view relative) const {
    return Exists(relative, "");
}

} // namespace Quillane::Tools
