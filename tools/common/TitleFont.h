#pragma once

#include <cairo.h>
#include <filesystem>

namespace Quillane::Tools {

// A font file opened with FreeType for cairo, so what the builders draw uses the very file the game
// ships. Several may be open at once; cairo closes the FreeType face when it lets go of the face.
class TitleFont {
public:
    explicit TitleFont(const std::filesystem::path& file);
    ~TitleFont();
    TitleFont(const TitleFont&) = delete;
    TitleFont& operator=(const TitleFont&) = delete;

    cairo_font_face_t* Face() const { return _face; }

private:
    cairo_font_face_t* _face = nullptr;
};

} // namespace Quillane::Tools
