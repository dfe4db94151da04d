/*
 * Reads a story from JSON and refuses one that lacks what a book needs, so callers get a story
 * with an ean, a title and at least one page, each page with text and a background.
 */
#include "bookgen/StorySource.h"

#include "common/AtomicFile.h"
#include "json/JsonMapper.h"

#include <stdexcept>

namespace Quillane::Tools {

StorySource StorySource::Load(const std::filesystem::path& file) {
    StorySource story;
    try {
        story = Parse<StorySource>(AtomicFile::Read(file));
    } catch (const JsonError& error) {
        // Parse errors don't know the file, so its name is added here.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    if (story.ean.empty() || story.title.empty())
        throw std::runtime_error(file.string() + ": ean and title are needed");
    if (story.pages.empty()) throw std::runtime_error(file.string() + ": a book needs pages");
    // Pages are numbered from 1 in the message: index 0 is reported as page 1.
    for (std::size_t i = 0; i < story.pages.size(); ++i)
        if (story.pages[i].text.empty() || story.pages[i].picture.background.empty())
            throw std::runtime_error(file.string() + ": page " + std::to_string(i + 1) +
                                     " needs a text and a background");
    return story;
}

} // namespace Quillane::Tools
