#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillane::Testing {

// A narrated book for the reader: pages of text (each line a line of the PDF), each page narrated by
// `secondsPerPage` of silence whose transcription spreads the page's words evenly over it. The PDF's
// text layer writes apostrophes as U+FFFD, as books made with fonts that map no letter to that glyph.
struct ReaderBookRecipe {
    std::string ean = "9782000000028";
    std::string title = "Le lapin et la lune";
    std::vector<std::vector<std::string>> pages = {{"Il était une fois", "un petit lapin."},
                                                   {"Le lapin aimait", "l'herbe de la lune."},
                                                   {"Chaque nuit,", "il la regardait."},
                                                   {"Un jour, la lune", "lui sourit."},
                                                   {"Fin."}};
    double secondsPerPage = 2.5;
    bool featured = true;
};

// The words a page's narration says, in order (punctuation left out).
std::vector<std::string> SpokenWords(const std::vector<std::string>& lines);

// Writes the book's folder under parent (book.json and its files, ffmpeg making the narration);
// returns the folder.
std::filesystem::path WriteReaderBook(const std::filesystem::path& parent, const ReaderBookRecipe& recipe);

} // namespace Quillane::Testing
