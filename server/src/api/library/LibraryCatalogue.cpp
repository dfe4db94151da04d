/*
 * Joins the store's flat rows into ready-to-serve books and the indexes behind the lookups. The
 * constructor works in a fixed order: files first, since Build makes URLs through FindFile, then
 * terms and people, then the books that refer to them. A reference that leads nowhere is skipped
 * or left at its default instead of failing the load. Afterwards the lookups only read, and the
 * pointers they return lead into the catalogue's own containers, so they are valid only while it
 * lives.
 */
#include "api/library/LibraryCatalogue.h"

#include "api/library/LibraryFilePath.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <regex>

namespace Quillane::Server {

namespace {

// from_chars stops at the first character it cannot use, so the end is compared as well: "7" gives
// 7, while "7+", " 7", an empty text and a number too large for an int give none.
std::optional<int> Years(const std::string& text) {
    int years = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), years);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return years;
}

// Stored names are made by the import (digest + extension); anything else in the database is
// never turned into a path.
bool IsStoredName(const std::string& name) {
    // Static, so the pattern is compiled once. regex_match wants the whole name to fit: a slash, a
    // second dot or an uppercase digit is enough to refuse it.
    static const std::regex shape("[0-9a-f]{64}\\.[a-z0-9]{1,5}");
    return std::regex_match(name, shape);
}

// One template serves authors, illustrators and publishers, whose record types need only share
// these three members.
template <class T, class TSource> void SetPerson(T& person, const TSource& source) {
    person.id = source.id;
    person.first_name = source.firstName;
    person.last_name = source.lastName;
}

} // namespace

LibraryCatalogue::LibraryCatalogue(const LibraryCatalogueRows& rows, const std::string& baseUrl)
    : _version(rows.version) {
    for (const LibraryFile& file : rows.files) {
        // A bad thumbnail name drops the whole file, not just the thumbnail; a book that refers to
        // it then gets an empty file record.
        if (!IsStoredName(file.content.name) || (file.thumbnail && !IsStoredName(file.thumbnail->name))) {
            spdlog::error("library: file {} has a stored name the import never makes; left out", file.id);
            continue;
        }
        _files.emplace(file.id, file);
    }
    // The maps hold pointers into `rows`, which outlives them; they are needed only while the
    // books are built.
    std::map<std::uint32_t, const LibraryTerm*> terms;
    for (const LibraryTerm& term : rows.terms) {
        terms.emplace(term.id, &term);
        if (term.kind == LibraryTermKind::Category) _categories.push_back(term);
    }
    std::map<std::uint32_t, const LibraryPerson*> people;
    for (const LibraryPerson& person : rows.people)
        people.emplace(person.id, &person);
    for (const LibraryBookRecord& row : rows.books) {
        // The size before the push is the position the new book takes. Positions stay right when
        // the vector grows and moves its books, which pointers would not.
        _bookIndex.emplace(row.id, _books.size());
        _books.push_back(Build(row, terms, people, baseUrl));
        for (const LibraryPageRecord& page : row.pages)
            _pages.emplace(page.id, PagePlace{row.id, page.number});
        // Gathered from every book, published or not, so HasPublisher knows a publisher whose
        // books are all unpublished.
        _publishers.insert(_books.back().publishers.begin(), _books.back().publishers.end());
    }
}

template <class TFile>
TFile LibraryCatalogue::FileRecord(std::uint32_t fileId, const std::string& baseUrl) const {
    TFile record;
    const LibraryFile* file = FindFile(fileId);
    // An id with no file behind it, such as one left out by the constructor, gives a default
    // record with no path and no URL.
    if (!file) return record;
    record.id = file->id;
    record.path = LibraryFilePath::Of(*file);
    // Nothing is put between the two and the path has no leading slash, so `baseUrl` has to end
    // with one.
    record.url = baseUrl + record.path;
    return record;
}

CatalogueBook LibraryCatalogue::Build(const LibraryBookRecord& row,
                                      const std::map<std::uint32_t, const LibraryTerm*>& terms,
                                      const std::map<std::uint32_t, const LibraryPerson*>& people,
                                      const std::string& baseUrl) const {
    CatalogueBook book;
    book.published = row.published;
    book.featured = row.featured;
    book.addedAt = row.addedAt;
    // The numbers serve only to choose books; the record keeps the age texts as stored, even when
    // they are not numbers.
    book.ageMin = Years(row.ageMin);
    book.ageMax = Years(row.ageMax);
    QuillaneAPI::Book& record = book.record;
    record.id = row.id;
    record.ean = row.ean;
    record.title = row.title;
    record.description = row.description;
    record.cover = FileRecord<QuillaneAPI::BookCover>(row.coverFileId, baseUrl);
    record.cover2 = FileRecord<QuillaneAPI::BookCover>(row.cover2FileId, baseUrl);
    record.featureCover = FileRecord<QuillaneAPI::BookCover>(row.featureCoverFileId, baseUrl);
    record.firstBlank = row.firstBlank;
    record.fiction = row.fiction;
    record.numberOfPages = row.numberOfPages;
    record.age = {row.ageMin, row.ageMax};
    record.keywords = row.keywords;
    record.pdf = FileRecord<QuillaneAPI::BookPDF>(row.pdfFileId, baseUrl);
    record.landscape = row.landscape;
    for (const std::uint32_t termId : row.termIds) {
        const auto found = terms.find(termId);
        if (found == terms.end()) continue;
        const LibraryTerm& term = *found->second;
        switch (term.kind) {
        case LibraryTermKind::Language:
            record.languages.push_back({term.id, term.name});
            break;
        case LibraryTermKind::Type:
            record.types.push_back({term.id, term.name, term.identifier});
            // Identifiers are joined with commas in the order of the row's terms: "a" then "b"
            // gives "a,b", with no comma in front of the first.
            record.mergedType += (record.mergedType.empty() ? "" : ",") + term.identifier;
            break;
        case LibraryTermKind::ReadingLevel:
            record.readingLevel = {term.id, term.name};
            // A book has a single reading level: if a row names several, the last one replaces the
            // others, in the record and here alike.
            book.readingLevel = term.id;
            break;
        case LibraryTermKind::Category:
            record.categories.push_back({term.id, term.name});
            book.categories.insert(term.id);
            break;
        case LibraryTermKind::Collection:
            record.collections.push_back({term.id, term.name});
            book.collections.insert(term.id);
            break;
        }
    }
    // The record's lists keep the row's order and repeats, while the id sets filled beside them
    // hold each person once, even one who is both author and illustrator.
    for (const auto& [role, personId] : row.personIds) {
        const auto found = people.find(personId);
        if (found == people.end()) continue;
        if (role == LibraryRole::Author) SetPerson(record.authors.emplace_back(), *found->second);
        if (role == LibraryRole::Illustrator) SetPerson(record.illustrators.emplace_back(), *found->second);
        if (role == LibraryRole::Publisher) {
            SetPerson(record.publishers.emplace_back(), *found->second);
            book.publishers.insert(personId);
        } else {
            book.people.insert(personId);
        }
    }
    for (const LibraryPageRecord& page : row.pages) {
        QuillaneAPI::BookPage& entry = record.pages.emplace_back();
        entry.id = page.id;
        entry.number = page.number;
        entry.audio = FileRecord<QuillaneAPI::BookPageAudio>(page.audioFileId, baseUrl);
        entry.json = FileRecord<QuillaneAPI::BookPageJSON>(page.transcriptionFileId, baseUrl);
    }
    return book;
}

const CatalogueBook* LibraryCatalogue::FindBook(std::uint32_t id) const {
    const auto found = _bookIndex.find(id);
    return found == _bookIndex.end() ? nullptr : &_books[found->second];
}

const LibraryTerm* LibraryCatalogue::FindCategory(std::uint32_t id) const {
    // Only terms of the category kind were kept in the list, so the id of a language or a
    // collection is not found here although the term exists.
    const auto found = std::find_if(_categories.begin(), _categories.end(),
                                    [id](const LibraryTerm& category) { return category.id == id; });
    return found == _categories.end() ? nullptr : &*found;
}

bool LibraryCatalogue::HasPublisher(std::uint32_t id) const {
    return _publishers.count(id) > 0;
}

std::optional<LibraryCatalogue::PagePlace> LibraryCatalogue::FindPage(std::uint32_t pageId) const {
    const auto found = _pages.find(pageId);
    if (found == _pages.end()) return std::nullopt;
    return found->second;
}

const LibraryFile* LibraryCatalogue::FindFile(std::uint32_t id) const {
    const auto found = _files.find(id);
    return found == _files.end() ? nullptr : &found->second;
}

} // namespace Quillane::Server
