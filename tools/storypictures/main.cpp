// Composes the pictures of a story's pages from the books' pieces, one SVG a page.
#include "storypictures/StoryPictures.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

// Checks the options, loads the pieces, then builds the pages. CLI11_PARSE itself returns from
// main on a bad option or on --help. The art library is made inside the try, so a failure to load
// it is reported in the same way as a failure to build: one line on standard error and exit code
// 1.
int main(int argc, char** argv) {
    CLI::App app{"Composes the pictures of a story's pages (SVG) from the books' pieces"};
    std::string source, art, out;
    app.add_option("--pictures", source, "the text's content/stories/<text>.json")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--art", art, "folder of the pieces")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "folder of the pages' pictures")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        Quillane::Tools::ArtLibrary pieces(art);
        Quillane::Tools::StoryPictures(pieces).Build(source, out);
    } catch (const std::exception& error) {
        std::cerr << "storypictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
