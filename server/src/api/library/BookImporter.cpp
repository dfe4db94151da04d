/*
 * Turns a book folder into stored library files and one store record. The manifest is read and
 * checked first; then each file it names is located, verified and put in CheckedFiles, which
 * answers an index. The import record refers to files by these indexes, with -1 for no file, so
 * the order of the files must stay the same until the store has them. Only when every check has
 * passed is the library folder locked, the files put in and the store called. Afterwards the files
 * that are no longer used are removed, whether the store accepted the book or threw.
 */
#include "api/library/BookImporter.h"

#include "api/library/BookManifestRules.h"
#include "api/library/BookMedia.h"
#include "wire/BookManifest.h"
#include "json/JsonMapper.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Quillane::Server {

namespace {

// The type of narrated books: the client reads a book aloud when its types name it.
constexpr const char* AUDIO_TYPE = "audio";
constexpr const char* AUDIO_TYPE_NAME = "Audio";

// Every failure here speaks of book.json, and Import puts the folder's path in front of it.
QuillaneAPI::BookManifest ReadManifest(const std::filesystem::path& folder) {
    std::ifstream in(folder / "book.json", std::ios::binary);
    if (!in) throw std::runtime_error("book.json is missing");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse<QuillaneAPI::BookManifest>(text.str());
    } catch (const JsonError& error) {
        // JsonError is rethrown as a runtime_error so that the message names the file as well as
        // the parse problem.
        throw std::runtime_error(std::string("book.json: ") + error.what());
    }
}

// The files of a book as checked on their way in: where each is, what it is, and the slot it fills.
class CheckedFiles {
public:
    explicit CheckedFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Answers the position of the file in _files, or -1 for an empty name, which adds nothing.
    // With a pdf, a cover, no cover2 and a featureCover the answers are 0, 1, -1 and 2. The member
    // is used for the error message of Inside only.
    template <class TCheck> int Add(const std::string& name, const char* member, TCheck check) {
        if (name.empty()) return -1;
        const std::filesystem::path file = BookManifestRules::Inside(_folder, name, member);
        // The check runs before the entry is added, so a file it refuses by throwing never gets an
        // index.
        _files.push_back({file, check(file), std::nullopt});
        return static_cast<int>(_files.size()) - 1;
    }

    // A picture, with its thumbnail made now (a picture that cannot be decoded is refused here).
    int AddPicture(const std::string& name, const char* member) {
        const int index = Add(name, member, BookMedia::Picture);
        // An optional picture that is not named has index -1, which must not reach _files.
        if (index >= 0)
            _files[index].thumbnail = BookMedia::Thumbnail(_files[index].path, _files[index].kind);
        return index;
    }

    // Into the library folder; the import's files in the same order.
    std::vector<LibraryBookImport::File> Store(const LibraryFolder& folder) const {
        // One stored file per entry and in the same order: the indexes given out by Add are used
        // unchanged on this list.
        std::vector<LibraryBookImport::File> stored;
        for (const Entry& entry : _files) {
            LibraryBookImport::File file{entry.kind.mediaType, entry.kind.extension,
                                         folder.Put(entry.path, entry.kind.extension), std::nullopt};
            // Thumbnail encodes in the format of the picture, so the same extension fits both.
            if (entry.thumbnail) file.thumbnail = folder.PutBytes(*entry.thumbnail, entry.kind.extension);
            stored.push_back(std::move(file));
        }
        return stored;
    }

private:
    // The thumbnail stays empty for files that are not pictures and for pictures already small
    // enough.
    struct Entry {
        std::filesystem::path path;
        MediaKind kind;
        std::optional<std::string> thumbnail;
    };
    std::filesystem::path _folder;
    std::vector<Entry> _files;
};

// The manifest has no ids for people, so each one goes in with id 0 and in the order listed.
void AddPeople(LibraryBookImport& import, LibraryRole role,
               const std::vector<QuillaneAPI::BookManifestPerson>& people) {
    for (const auto& person : people)
        import.people.emplace_back(role, LibraryPerson{0, person.first_name, person.last_name});
}

// These lists hold bare names, so the name serves as both identifier and display name of the term.
void AddNames(LibraryBookImport& import, LibraryTermKind kind, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        import.terms.push_back({0, kind, name, name});
}

// Fills the book's fields, terms and people; the file indexes and the page list are left for
// Import. The page count comes from the PDF because the manifest only lists narrated pages.
LibraryBookImport Describe(const QuillaneAPI::BookManifest& manifest, int pageCount) {
    LibraryBookImport import;
    LibraryBookRecord& book = import.book;
    book.ean = manifest.ean;
    book.title = manifest.title;
    book.description = manifest.description;
    book.ageMin = manifest.age.min;
    book.ageMax = manifest.age.max;
    book.fiction = manifest.fiction;
    book.landscape = manifest.landscape;
    book.firstBlank = manifest.firstBlank;
    book.published = manifest.published;
    book.featured = manifest.featured;
    book.numberOfPages = pageCount;
    book.keywords = manifest.keywords;
    AddNames(import, LibraryTermKind::Language, manifest.languages);
    // The client reads a book aloud when it has this type: it is there exactly when pages are narrated.
    for (const auto& type : manifest.types)
        if (type.identifier != AUDIO_TYPE)
            import.terms.push_back({0, LibraryTermKind::Type, type.identifier, type.name});
    // A manifest that lists "audio" itself but has no pages gets no audio term, and one that lists
    // it and has pages gets it once.
    if (!manifest.pages.empty())
        import.terms.push_back({0, LibraryTermKind::Type, AUDIO_TYPE, AUDIO_TYPE_NAME});
    if (!manifest.readingLevel.empty())
        import.terms.push_back(
            {0, LibraryTermKind::ReadingLevel, manifest.readingLevel, manifest.readingLevel});
    for (const auto& category : manifest.categories)
        import.terms.push_back({0, LibraryTermKind::Category, category.identifier, category.name});
    AddNames(import, LibraryTermKind::Collection, manifest.collections);
    AddPeople(import, LibraryRole::Author, manifest.authors);
    AddPeople(import, LibraryRole::Illustrator, manifest.illustrators);
    AddPeople(import, LibraryRole::Publisher, manifest.publishers);
    return import;
}

// The stored files of a refused import that nothing in the library uses.
void RemoveUnused(const LibraryFolder& folder, LibraryStore& store,
                  const std::vector<LibraryBookImport::File>& files) {
    // Names in use are taken from the catalogue as it stands after the failed import, so a file
    // that another book also uses is kept.
    std::set<std::string> used;
    for (const LibraryFile& file : store.Catalogue().files) {
        used.insert(file.content.name);
        if (file.thumbnail) used.insert(file.thumbnail->name);
    }
    for (const auto& file : files) {
        if (!used.count(file.content.name)) folder.Remove(file.content.name);
        if (file.thumbnail && !used.count(file.thumbnail->name)) folder.Remove(file.thumbnail->name);
    }
}

} // namespace

// All that can be refused from the folder alone is refused before the lock, so a bad manifest or
// file leaves the library folder untouched.
BookImportReport BookImporter::Import(const std::filesystem::path& bookFolder) {
    try {
        const QuillaneAPI::BookManifest manifest = ReadManifest(bookFolder);
        BookManifestRules::Check(manifest);
        CheckedFiles files(bookFolder);
        const int pdf = files.Add(manifest.pdf, "pdf", BookMedia::Pdf);
        // Add has already checked the size and first bytes of the PDF, so the PDF library only
        // opens files that passed.
        const int pageCount =
            BookMedia::PdfPageCount(BookManifestRules::Inside(bookFolder, manifest.pdf, "pdf"));
        LibraryBookImport import = Describe(manifest, pageCount);
        import.pdf = pdf;
        import.cover = files.AddPicture(manifest.cover, "cover");
        import.cover2 = files.AddPicture(manifest.cover2, "cover2");
        import.featureCover = files.AddPicture(manifest.featureCover, "featureCover");
        // One entry for each PDF page, so that the position in import.pages equals the page
        // number. In a 3-page PDF with only page 1 narrated, entries 0 and 2 keep -1 for both
        // files.
        for (int number = 0; number < pageCount; ++number)
            import.pages.push_back({number, -1, -1});
        for (const auto& page : manifest.pages) {
            // This can only be checked once the page count is known, and it must come before the
            // number is used as an index. A 12-page PDF accepts 0 to 11.
            if (page.number < 0 || page.number >= pageCount)
                throw std::runtime_error("book.json: pages lists page " + std::to_string(page.number) +
                                         " of a " + std::to_string(pageCount) +
                                         "-page PDF (numbers start at 0)");
            auto& entry = import.pages[static_cast<std::size_t>(page.number)];
            entry.audio = files.Add(page.audio, "pages audio", BookMedia::Narration);
            entry.transcription =
                files.Add(page.transcription, "pages transcription", BookMedia::Transcription);
        }

        // Held until the removals below are done: files that are stored but not yet in the
        // catalogue look unused to the cleanup of another import.
        const LibraryFolder::Lock lock(_folder);
        import.files = files.Store(_folder);
        LibraryImportResult result;
        try {
            result = _store.ImportBook(import, _clock.Now());
        } catch (...) {
            // The cleanup needs the names just stored, and the rethrow lets the outer handler add
            // the folder's path.
            RemoveUnused(_folder, _store, import.files);
            throw;
        }
        // Removed only after ImportBook has returned, so that a failed import cannot cost the
        // library a file it still uses.
        for (const std::string& name : result.unusedFiles)
            _folder.Remove(name);
        // The number of manifest entries is the number of narrated pages because Check refuses a
        // page listed twice.
        return {result.bookId,  result.replaced, manifest.ean,
                manifest.title, pageCount,       static_cast<int>(manifest.pages.size())};
    } catch (const std::exception& error) {
        throw std::runtime_error(bookFolder.string() + ": " + error.what());
    }
}

} // namespace Quillane::Server
