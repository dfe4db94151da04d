#pragma once

#include "wire/LibraryBodies.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

// The import form of a book: "book.json" in a folder beside the book's files, written by the
// book builder and read by "quillane-server admin add-book FOLDER". File names are relative to
// that folder and may not leave it.
struct BookManifestPerson {
    std::string first_name;
    std::string last_name;
};
BOOST_DESCRIBE_STRUCT(BookManifestPerson, (), (first_name, last_name))

// A type or a category: a stable identifier (letters, digits and dashes) and the name shown.
struct BookManifestTerm {
    std::string identifier;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BookManifestTerm, (), (identifier, name))

// The narration of one PDF page (0-based `number`): an MP3 and its transcription (a
// BookPageJSON: {"words": [...]}). A page without narration needs no entry.
struct BookManifestPage {
    std::int32_t number = 0;
    std::string audio;
    std::string transcription;
};
BOOST_DESCRIBE_STRUCT(BookManifestPage, (), (number, audio, transcription))

struct BookManifest {
    std::string ean; // the book's key: importing the same EAN again replaces the book
    std::string title;
    std::string description;
    BookAge age;
    std::string readingLevel;
    std::vector<std::string> languages;
    std::vector<BookManifestTerm> types; // "audio" is added when a page has narration
    bool fiction = true;
    bool landscape = false;
    bool firstBlank = false;
    std::vector<BookManifestTerm> categories;
    std::vector<BookManifestPerson> authors;
    std::vector<BookManifestPerson> illustrators;
    std::vector<BookManifestPerson> publishers;
    std::vector<std::string> collections;
    std::vector<std::string> keywords;
    bool published = true;
    bool featured = false; // the library home's featured book (one at a time)
    std::string pdf;
    std::string cover; // PNG or JPEG
    std::string cover2;
    std::string featureCover;
    std::vector<BookManifestPage> pages;
};
BOOST_DESCRIBE_STRUCT(BookManifest, (),
                      (ean, title, description, age, readingLevel, languages, types, fiction, landscape,
                       firstBlank, categories, authors, illustrators, publishers, collections, keywords,
                       published, featured, pdf, cover, cover2, featureCover, pages))

} // namespace QuillaneAPI
