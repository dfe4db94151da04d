#pragma once

#include "common/TitleFont.h"

#include <filesystem>

namespace Quillane::Tools {

// The faces the books are set in: the shipped Andika, for print, and its bold for titles.
struct BookFonts {
    explicit BookFonts(const std::filesystem::path& folder)
        : text(folder / "Andika-Regular.ttf"), title(folder / "Andika-Bold.ttf") {}
    TitleFont text;
    TitleFont title;
};

} // namespace Quillane::Tools
