/*
 * Builds the complete folder of one book from its story file. The PDF comes first because its page
 * count decides how many pages the manifest lists and how many texts are narrated. The audio names
 * are made once, in Manifest; Build takes the narration paths from them and RemoveOtherPages
 * decides by them what may stay.
 */
#include "bookgen/BookBuilder.h"

#include "bookgen/BookPdf.h"
#include "bookgen/CoverPainter.h"
#include "bookgen/StorySource.h"
#include "common/AtomicFile.h"
#include "voicegen/VoiceTable.h"
#include "json/JsonMapper.h"

#include <cstdio>
#include <set>

namespace Quillane::Tools {

namespace {

QuillaneAPI::BookManifest Manifest(const StorySource& story, int pageCount) {
    QuillaneAPI::BookManifest manifest;
    manifest.ean = story.ean;
    // The manifest gets the title as VoiceLine shows it, while Build hands the narrator the title
    // as the story has it.
    manifest.title = VoiceLine{"", story.title, 0}.Shown();
    manifest.description = story.description;
    manifest.age = story.age;
    manifest.readingLevel = story.readingLevel;
    manifest.languages = {"Français"};
    manifest.types = {{"album", "Album"}};
    manifest.fiction = true;
    manifest.landscape = true;
    manifest.categories = story.categories;
    manifest.authors = {{"L’équipe", "Quillane"}};
    manifest.illustrators = {{"L’équipe", "Quillane"}};
    manifest.publishers = {{"Éditions", "Quillane"}};
    manifest.collections = story.collections;
    if (!story.sounds.empty()) manifest.keywords.push_back("sons : " + story.sounds);
    manifest.featured = story.featured;
    manifest.pdf = "book.pdf";
    manifest.cover = "cover.png";
    manifest.featureCover = "feature.png";
    for (int number = 0; number < pageCount; ++number) {
        char name[32];
        // At least two digits: page 7 becomes "pages/page-07", and page 100 would simply be
        // longer.
        std::snprintf(name, sizeof name, "pages/page-%02d", number);
        manifest.pages.push_back({number, std::string(name) + ".mp3", std::string(name) + ".words.json"});
    }
    return manifest;
}

// Pages of an earlier, longer edition of the story leave the folder.
void RemoveOtherPages(const std::filesystem::path& folder, const QuillaneAPI::BookManifest& manifest) {
    // Only file names are compared, without their folder, so this must be given the pages folder
    // itself. Everything in it that the manifest does not list is deleted.
    std::set<std::string> kept;
    for (const auto& page : manifest.pages) {
        kept.insert(std::filesystem::path(page.audio).filename().string());
        kept.insert(std::filesystem::path(page.transcription).filename().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!kept.count(entry.path().filename().string())) std::filesystem::remove(entry.path());
}

} // namespace

BookBuildReport BookBuilder::Build(const std::filesystem::path& storyFile, const std::filesystem::path& out) {
    // Loaded before anything is touched, so a story that fails to load leaves an earlier build as
    // it was.
    const StorySource story = StorySource::Load(storyFile);
    std::filesystem::create_directories(out / "pages");
    // From here until the last write the folder has no manifest, even when it held a finished book
    // before.
    std::filesystem::remove(out / "book.json");
    PictureComposer pictures(_art);
    BookBuildReport report;
    report.pages = BookPdf(pictures, _fonts).Write(story, out / "book.pdf");
    CoverPainter covers(pictures, _fonts);
    covers.Cover(story, out / "cover.png");
    covers.Banner(story, out / "feature.png");
    const QuillaneAPI::BookManifest manifest = Manifest(story, report.pages);
    for (int number = 0; number < report.pages; ++number) {
        const std::string& text =
            number == 0 ? story.title : story.pages[static_cast<std::size_t>(number - 1)].text;
        const std::string audio = manifest.pages[static_cast<std::size_t>(number)].audio;
        // Cuts the four characters of ".mp3": "pages/page-03.mp3" is passed on as "pages/page-03".
        if (_narrator.Narrate(text, out / audio.substr(0, audio.size() - 4))) ++report.narrated;
    }
    RemoveOtherPages(out / "pages", manifest);
    AtomicFile::Write(out / "book.json", Serialize(manifest));
    return report;
}

} // namespace Quillane::Tools
