/*
 * Builds a narrated book on disk from a recipe. WriteTestBook makes the folder first, because the
 * manifest read back from it names the audio and transcription files to fill for each page. The
 * PDF and the transcription are made from the same recipe lines, so the words timed are the words
 * printed, less their punctuation.
 */
#include "ReaderBook.h"

#include "ServerProcess.h"
#include "TestBooks.h"
#include "TestPdf.h"
#include "wire/LibraryBodies.h"
#include "json/JsonMapper.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quillane::Testing {

namespace {

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Silence of that length as MP3 (22,050 Hz mono).
void WriteNarration(const std::filesystem::path& file, double seconds) {
    // The silent source has no end of its own, so -t sets the length; -y replaces a file already
    // there without asking.
    const int code =
        RunProgram("/usr/bin/ffmpeg",
                   {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "anullsrc=r=22050:cl=mono",
                    "-t", std::to_string(seconds), "-c:a", "libmp3lame", "-b:a", "32k", "-y", file.string()},
                   "", nullptr);
    if (code != 0) throw std::runtime_error("ffmpeg could not make " + file.string());
}

} // namespace

// Splits at white space and strips periods and commas from the end of a word: "lune." gives
// "lune", while "l'herbe" stays one word.
std::vector<std::string> SpokenWords(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; in >> word;) {
            while (!word.empty() && (word.back() == '.' || word.back() == ','))
                word.pop_back();
            // A token of nothing but periods and commas is empty by now and is no word.
            if (!word.empty()) words.push_back(word);
        }
    }
    return words;
}

std::filesystem::path WriteReaderBook(const std::filesystem::path& parent, const ReaderBookRecipe& recipe) {
    TestBookSpec base;
    base.ean = recipe.ean;
    base.title = recipe.title;
    base.pages = static_cast<int>(recipe.pages.size());
    base.narratedPages = base.pages;
    base.featured = recipe.featured;
    const std::filesystem::path folder = WriteTestBook(parent, base);

    std::vector<TestPdfPage> pdfPages;
    for (const auto& lines : recipe.pages)
        pdfPages.push_back({lines, false});
    WriteBytes(folder / "book.pdf",
               MakeTestPdf(pdfPages,
                           {.width = 420, .height = 560, .fontSize = 30, .apostropheAsReplacement = true}));

    const QuillaneAPI::BookManifest manifest = ReadManifest(folder);
    for (const QuillaneAPI::BookManifestPage& page : manifest.pages) {
        WriteNarration(folder / page.audio, recipe.secondsPerPage);
        // Page numbers are used as indexes from 0 into the recipe; at() throws if the manifest has
        // a page the recipe lacks.
        const std::vector<std::string> words =
            SpokenWords(recipe.pages.at(static_cast<std::size_t>(page.number)));
        QuillaneAPI::BookPageJSON transcription;
        // Leaves 0.1 s of silence before the first word and after the last. Seven words in 2.5 s
        // get 2.3 / 7, about 0.33 s each: the first from 0.1 to 0.43, the last ending at 2.4.
        const double step = (recipe.secondsPerPage - 0.2) / static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i)
            transcription.words.push_back(
                {words[i], static_cast<float>(0.1 + step * i), static_cast<float>(0.1 + step * (i + 1))});
        WriteBytes(folder / page.transcription, Serialize(transcription));
    }
    return folder;
}

} // namespace Quillane::Testing
