#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quillane::Server {

// A file of the library folder, named after its content (digest + extension), so the same bytes
// are stored once and a name never changes meaning.
struct StoredFile {
    std::string name;
    std::uint64_t size = 0;
    std::string digest; // hexadecimal BLAKE2b-256 of the bytes
};

// A file of a book as the library serves it; a cover also has its thumbnail.
struct LibraryFile {
    std::uint32_t id = 0;
    std::string mediaType;
    std::string extension; // "pdf", "png", "jpg", "mp3", "json"
    std::int64_t addedAt = 0;
    StoredFile content;
    std::optional<StoredFile> thumbnail;
};

// The kinds of the named lists a book belongs to.
enum class LibraryTermKind { Language, Type, ReadingLevel, Category, Collection };
enum class LibraryRole { Author, Illustrator, Publisher };

// A named entry of one of those lists; `identifier` is stable, `name` is shown.
struct LibraryTerm {
    std::uint32_t id = 0;
    LibraryTermKind kind = LibraryTermKind::Language;
    std::string identifier;
    std::string name;
};

struct LibraryPerson {
    std::uint32_t id = 0;
    std::string firstName;
    std::string lastName;
};

// One PDF page (0-based number) and its narration files (0: none).
struct LibraryPageRecord {
    std::uint32_t id = 0;
    std::int32_t number = 0;
    std::uint32_t audioFileId = 0;
    std::uint32_t transcriptionFileId = 0;
};

struct LibraryBookRecord {
    std::uint32_t id = 0;
    std::string ean;
    std::string title;
    std::string description;
    std::string ageMin;
    std::string ageMax;
    bool fiction = false;
    bool landscape = false;
    bool firstBlank = false;
    bool published = false;
    bool featured = false;
    std::int32_t numberOfPages = 0;
    std::vector<std::string> keywords;
    std::uint32_t pdfFileId = 0;
    std::uint32_t coverFileId = 0;
    std::uint32_t cover2FileId = 0; // 0: none
    std::uint32_t featureCoverFileId = 0;
    std::int64_t addedAt = 0;
    std::vector<std::uint32_t> termIds;                           // in the book's order
    std::vector<std::pair<LibraryRole, std::uint32_t>> personIds; // in the book's order
    std::vector<LibraryPageRecord> pages;                         // by number
};

// Everything the library serves, read in one snapshot; `version` changes with every import.
struct LibraryCatalogueRows {
    std::int64_t version = 0;
    std::vector<LibraryBookRecord> books; // by id
    std::vector<LibraryTerm> terms;       // by id
    std::vector<LibraryPerson> people;    // by id
    std::vector<LibraryFile> files;       // by id
};

// A book to import, with its lists by identifier and its people by name: they are created when new.
// Files are given as the slots they fill; a page names its files by index in `files`.
struct LibraryBookImport {
    LibraryBookRecord book; // id, file ids, term and person ids and pages are ignored
    std::vector<LibraryTerm> terms;
    std::vector<std::pair<LibraryRole, LibraryPerson>> people;
    struct File {
        std::string mediaType;
        std::string extension;
        StoredFile content;
        std::optional<StoredFile> thumbnail;
    };
    std::vector<File> files;
    int pdf = -1; // indexes in `files`; -1: none
    int cover = -1;
    int cover2 = -1;
    int featureCover = -1;
    struct Page {
        std::int32_t number = 0;
        int audio = -1;
        int transcription = -1;
    };
    std::vector<Page> pages; // one per PDF page, by number
};

struct LibraryImportResult {
    std::uint32_t bookId = 0;
    bool replaced = false;                // a book of that EAN was there before
    std::vector<std::string> unusedFiles; // stored names no file of the library uses any more
};

// What one profile did in the library: its favourite books and, per book, the last page read.
struct LibraryShelf {
    std::set<std::uint32_t> favorites;
    std::vector<std::uint32_t> favoritesByDate; // the newest first
    struct Reading {
        std::uint32_t lastPageId = 0;
        std::int64_t updatedAt = 0;
    };
    std::map<std::uint32_t, Reading> readings; // by book id
};

// The library's books, pages and files, and each profile's favourites and readings. The catalogue
// is written only by imports and read whole; the per-profile rows go when their profile goes.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;

    virtual std::int64_t CatalogueVersion() = 0;
    virtual LibraryCatalogueRows Catalogue() = 0;

    // Adds the book, or replaces the book of the same EAN (keeping its id, its pages' ids where
    // the page numbers remain, and the profiles' rows on them), in one transaction. A featured
    // book makes every other book not featured.
    virtual LibraryImportResult ImportBook(const LibraryBookImport& import, std::int64_t now) = 0;

    virtual LibraryShelf Shelf(std::uint32_t profileId) = 0;
    // false when the book does not exist.
    virtual bool SetFavorite(std::uint32_t profileId, std::uint32_t bookId, bool favorite,
                             std::int64_t now) = 0;
    // Counts each page once more and moves each book's last page; pages that no longer exist are
    // skipped.
    virtual void RecordPagesRead(std::uint32_t profileId, const std::vector<std::uint32_t>& pageIds,
                                 const std::map<std::uint32_t, std::uint32_t>& lastPageByBook,
                                 std::int64_t now) = 0;
    // How many times the profile read the page (0 when never).
    virtual std::int32_t TimesRead(std::uint32_t profileId, std::uint32_t pageId) = 0;
};

} // namespace Quillane::Server
