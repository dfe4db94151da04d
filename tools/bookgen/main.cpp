// Builds one book of the library from its story: the PDF, the covers, every page's narration and the
// import form quillane-server reads (admin add-book).
#include "bookgen/BookBuilder.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

// Returns 0 when the book is built and 1 when building throws; wrong arguments end with CLI11's
// own exit code.
int main(int argc, char** argv) {
    CLI::App app{"Builds a book of the library (PDF, covers, narration) from its story"};
    std::string story, art, fonts, out, stamps;
    bool quiet = false;
    app.add_option("--story", story, "the book's story.json")->required()->check(CLI::ExistingFile);
    app.add_option("--art", art, "folder of the pictures' pieces")->required()->check(CLI::ExistingDirectory);
    app.add_option("--fonts", fonts, "folder of Andika-Regular.ttf and Andika-Bold.ttf")->required();
    app.add_option("--out", out, "the book's folder")->required();
    app.add_option("--stamps", stamps, "folder of the narration stamps")->required();
    app.add_flag("--quiet", quiet, "print nothing when all goes well");
    // This macro returns from main by itself on a bad argument or on --help, so nothing below runs
    // with options missing.
    CLI11_PARSE(app, argc, argv);
    try {
        // The tools are built in order of need: the narrator keeps a reference to the synthesizer,
        // which must therefore be declared first and outlive it. Their constructors are inside the
        // try because they can throw.
        Quillane::Tools::ArtLibrary pieces(art);
        const Quillane::Tools::BookFonts faces(fonts);
        Quillane::Tools::SpeechSynthesizer synthesizer(Quillane::Tools::VoiceSettings{});
        Quillane::Tools::PageNarrator narrator(synthesizer, stamps);
        const auto report = Quillane::Tools::BookBuilder(pieces, faces, narrator).Build(story, out);
        if (!quiet)
            std::cout << story << ": " << report.pages << " pages, " << report.narrated << " spoken again\n";
    } catch (const std::exception& error) {
        // Errors are printed even with --quiet, which silences just the summary.
        std::cerr << "bookgen: " << story << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
