#pragma once

#include "bookgen/ArtLibrary.h"
#include "bookgen/StorySource.h"

#include <boost/describe.hpp>

#include <filesystem>
#include <vector>

namespace Quillane::Tools {

// content/stories/<text>.json: the picture of each page of a text told as a story, in page order,
// placed as the books' pictures are (1200 × 700 units).
struct StoryPicturesSource {
    std::vector<StoryPicture> pages;
};
BOOST_DESCRIBE_STRUCT(StoryPicturesSource, (), (pages))

// Writes page_1.svg, page_2.svg… into a folder, each whole or not at all (written aside, then moved).
class StoryPictures {
public:
    explicit StoryPictures(ArtLibrary& art) : _art(art) {}
    // The number of pictures written; throws std::runtime_error naming the file and what is wrong.
    int Build(const std::filesystem::path& source, const std::filesystem::path& folder);

private:
    ArtLibrary& _art;
};

} // namespace Quillane::Tools
