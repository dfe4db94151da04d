#pragma once

#include <cairo.h>
#include <filesystem>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace Quillane::Tools {

// A font file opened with FreeType for cairo, so the title uses the very file the game ships.
class TitleFont {
public:
    explicit TitleFont(const std::filesystem::path& file);
    ~TitleFont();
    TitleFont(const TitleFont&) = delete;
    TitleFont& operator=(const TitleFont&) = delete;

    cairo_font_face_t* Face() const { return _face; }

private:
    FT_Library _library = nullptr;
    FT_Face _ftFace = nullptr;
    cairo_font_face_t* _face = nullptr;
};

} // namespace Quillane::Tools
