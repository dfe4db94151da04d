// Draws every dictation word of the built content under its picture, as the game shows it (emoji in the
// shipped colour emoji font, SVG pictures from the tree), to see at once that each picture says its word.
// Usage: wordsheet --content BUILT_DIR --out FILE.png
#include "common/AtomicFile.h"
#include "common/TitleFont.h"
#include "svgrender/SvgRaster.h"

#include <boost/json.hpp>
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Quillane::Tools::AtomicFile;

namespace {

// Pixels, except for the column count. A cell takes CELL + GAP = 144 across and CELL + LABEL + GAP
// = 178 down, with one more GAP at the far edges.
constexpr int COLUMNS = 10, CELL = 128, LABEL = 34, GAP = 16;

// Returns word and image pairs in index order, then in each level's own order, keeping repeats. A
// missing file or a required key that is absent throws, which ends the program through main's
// handler.
std::vector<std::pair<std::string, std::string>> Words(const fs::path& content) {
    std::vector<std::pair<std::string, std::string>> words;
    const fs::path folder = content / "GameData/Hangman";
    const auto index = boost::json::parse(AtomicFile::Read(folder / "levelInfo.json"));
    for (const auto& id : index.at("LevelIndexes").as_array()) {
        std::string name = std::to_string(id.as_int64());
        // Pads the id to four digits: 7 becomes Han_0007.json. The min keeps the subtraction from
        // wrapping when an id has more than four digits, which then stands unpadded.
        name = "Han_" + std::string(4 - std::min<std::size_t>(4, name.size()), '0') + name + ".json";
        const auto level = boost::json::parse(AtomicFile::Read(folder / name));
        for (const auto& word : level.at("words").as_array()) {
            // The image is optional: an absent key or a value that is not a string becomes an
            // empty text, which main draws as the default picture.
            const auto* image = word.as_object().if_contains("image");
            words.emplace_back(std::string(word.at("completeWord").as_string()),
                               image && image->is_string() ? std::string(image->as_string()) : "");
        }
    }
    return words;
}

// Centres by the advance width, not the inked box. The font face and size must be set on the
// context beforehand, as both measuring and drawing use them.
void Centred(cairo_t* cr, const std::string& text, double x, double baseline) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - extents.x_advance / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--content" || std::string(argv[3]) != "--out") {
        std::cerr << "usage: wordsheet --content BUILT_DIR --out FILE.png\n";
        return 2;
    }
    const fs::path content = argv[2];
    try {
        const auto words = Words(content);
        // Rounds up so that a part-filled last row gets its space: 23 words give (23 + 9) / 10 = 3
        // rows.
        const int rows = static_cast<int>((words.size() + COLUMNS - 1) / COLUMNS);
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, COLUMNS * (CELL + GAP) + GAP, rows * (CELL + LABEL + GAP) + GAP);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0xFB / 255.0, 0xF5 / 255.0, 0xE9 / 255.0);
        cairo_paint(cr);
        const Quillane::Tools::TitleFont emoji(content / "fonts/NotoColorEmoji.ttf");
        const Quillane::Tools::TitleFont print(content / "fonts/Andika-Regular.ttf");
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto& [word, image] = words[i];
            // Cells fill left to right, then down: word 12 is in column 2 of row 1, at x = 16 + 2
            // * 144 = 304 and y = 16 + 178 = 194.
            const double x = GAP + static_cast<double>(i % COLUMNS) * (CELL + GAP);
            const double y = GAP + static_cast<double>(i / COLUMNS) * (CELL + LABEL + GAP);
            // A byte with the high bit set belongs to a non-ASCII UTF-8 character, so the text is
            // drawn as emoji. Plain ASCII is taken as a picture path without its extension, so an
            // accented letter in a path would make it print as text.
            const bool isEmoji = std::any_of(image.begin(), image.end(), [](char c) { return c & 0x80; });
            if (isEmoji) {
                cairo_set_font_face(cr, emoji.Face());
                cairo_set_font_size(cr, CELL * 0.55);
                Centred(cr, image, x + CELL / 2.0, y + CELL * 0.82);
            } else {
                const Quillane::Tools::SvgRaster svg(
                    content / ((image.empty() ? "WorldWideImages/default" : image) + ".svg"));
                svg.Render(cr, x, y, CELL, CELL);
            }
            cairo_set_font_face(cr, print.Face());
            cairo_set_font_size(cr, 22);
            // Needed before the label: the colour set ahead of the loop is the page background, on
            // which the word would not show.
            cairo_set_source_rgb(cr, 0x1E / 255.0, 0x23 / 255.0, 0x40 / 255.0);
            // The baseline lies 26 pixels below the picture, leaving 8 of the 34 label pixels for
            // descending letters.
            Centred(cr, word, x + CELL / 2.0, y + CELL + 26);
        }
        cairo_destroy(cr);
        // The status is kept and the surface released before the check, so a failed write throws
        // without leaking it.
        const cairo_status_t written = cairo_surface_write_to_png(surface, argv[4]);
        cairo_surface_destroy(surface);
        if (written != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("cannot write ") + argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "wordsheet: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
