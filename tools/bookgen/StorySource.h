#pragma once

#include "wire/BookManifest.h"

#include <boost/describe.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Quillane::Tools {

// A colour of a piece of art replaced by another for one picture ("#F44063" → "#4198D8"), so that
// one drawn child can be Lili in raspberry and Sami in blue.
struct ColorSwap {
    std::string from;
    std::string to;
};
BOOST_DESCRIBE_STRUCT(ColorSwap, (), (from, to))

// A piece of art placed on a picture, in the picture's units (1200 × 700): `x` is the piece's
// middle, `y` where it stands (its bottom), `height` its drawn height; `flip` mirrors it, `rotate`
// turns it (degrees, clockwise) about where it stands.
struct PictureItem {
    std::string art;
    double x = 600;
    double y = 650;
    double height = 300;
    bool flip = false;
    double rotate = 0;
    std::vector<ColorSwap> recolor;
};
BOOST_DESCRIBE_STRUCT(PictureItem, (), (art, x, y, height, flip, rotate, recolor))

// A picture: a background piece drawn over the whole, then the items in order.
struct StoryPicture {
    std::string background;
    std::vector<PictureItem> items;
};
BOOST_DESCRIBE_STRUCT(StoryPicture, (), (background, items))

// One page: its text as shown and spoken ({shown|said} respells a word for the voice alone, as in
// the voice tables) and its picture.
struct StoryPage {
    std::string text;
    StoryPicture picture;
};
BOOST_DESCRIBE_STRUCT(StoryPage, (), (text, picture))

// content/books/<book>/story.json: a book as it is written. The builder adds the house as author,
// illustrator and publisher, a title page (the cover's picture, the title spoken) before the story's
// pages, and narration on every page.
struct StorySource {
    std::string ean;
    std::string title;
    std::string description;
    QuillaneAPI::BookAge age;
    std::string readingLevel;
    std::string sounds; // the graphemes the story plays with, for the keywords
    std::vector<QuillaneAPI::BookManifestTerm> categories;
    std::vector<std::string> collections;
    bool featured = false;
    StoryPicture cover;
    std::vector<StoryPage> pages;

    // Throws std::runtime_error naming the file and what is wrong.
    static StorySource Load(const std::filesystem::path& file);
};
BOOST_DESCRIBE_STRUCT(StorySource, (),
                      (ean, title, description, age, readingLevel, sounds, categories, collections, featured,
                       cover, pages))

} // namespace Quillane::Tools
