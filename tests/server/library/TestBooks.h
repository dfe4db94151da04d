#pragma once

#include "wire/BookManifest.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Testing {

// A small book to import: a real PDF (cairo) of `pages` pages, a PNG cover `coverHeight` pixels
// high, and narration (MP3 frames of silence with their transcription) on the first
// `narratedPages` pages. `edition` changes every file's bytes.
struct TestBookSpec {
    std::string ean = "9782000000011";
    std::string title = "Le chat et la lune";
    int pages = 4;
    int narratedPages = 2;
    std::vector<std::pair<std::string, std::string>> categories = {{"animaux", "Les animaux"}};
    std::string collection;
    std::string ageMin = "3";
    std::string ageMax = "6";
    bool published = true;
    bool featured = false;
    int coverHeight = 600;
    std::string edition = "1";
};

// Writes the book's folder (book.json and its files) under `parent`; returns the folder.
std::filesystem::path WriteTestBook(const std::filesystem::path& parent, const TestBookSpec& spec);
// The manifest of a folder written so, for tests that spoil it.
QuillaneAPI::BookManifest ReadManifest(const std::filesystem::path& folder);
void WriteManifest(const std::filesystem::path& folder, const QuillaneAPI::BookManifest& manifest);
std::string ReadBytes(const std::filesystem::path& file);

} // namespace Quillane::Testing
