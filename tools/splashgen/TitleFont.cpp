#include "splashgen/TitleFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>

namespace Quillane::Tools {

TitleFont::TitleFont(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(_library, file.c_str(), 0, &_ftFace) != 0) {
        FT_Done_FreeType(_library);
        throw std::runtime_error(file.string() + ": not a font file");
    }
    _face = cairo_ft_font_face_create_for_ft_face(_ftFace, 0);
}

TitleFont::~TitleFont() {
    // cairo may still hold the face in its caches; the FreeType face must outlive it.
    cairo_font_face_destroy(_face);
    cairo_debug_reset_static_data();
    FT_Done_Face(_ftFace);
    FT_Done_FreeType(_library);
}

} // namespace Quillane::Tools
