#include "common/TitleFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>

namespace Quillane::Tools {

namespace {

// One FreeType library for the process: faces of it outlive any one font object inside cairo.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType could not start");
        return opened;
    }();
    return library;
}

const cairo_user_data_key_t FACE_KEY{};

} // namespace

TitleFont::TitleFont(const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0)
        throw std::runtime_error(file.string() + ": not a font file");
    _face = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo may keep the face in its caches after we let go: it closes the FreeType face itself.
    cairo_font_face_set_user_data(_face, &FACE_KEY, face,
                                  [](void* data) { FT_Done_Face(static_cast<FT_Face>(data)); });
}

TitleFont::~TitleFont() {
    cairo_font_face_destroy(_face);
}

} // namespace Quillane::Tools
