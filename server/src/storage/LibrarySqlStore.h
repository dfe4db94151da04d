/*
 * Implements the library store in SQL: public methods pass a lambda to the database's Read or
 * Write, which lends a raw connection that is wrapped in a TSession. Reads assemble the catalogue,
 * a profile's shelf or a single number from the rows. An import runs inside one Write call in a
 * fixed order: files, book, lists, pages, removal of unreferenced files, version increment. Later
 * steps use the ids that earlier ones return, and the removal needs the final references in place.
 */
#pragma once

#include "storage/LibraryStore.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quillane::Server {

// The library's tables are the same on both engines, and so are its statements: they are written
// once here, with $1… parameters, over a session of the engine (TSession, made from what the
// database's Read and Write lend: Run(sql, values…) → rows changed, ForEach(sql, row handler,
// values…) over rows of Int64, Bool and Text columns). Only the schema is the engine's own.
// File ids of 0 mean "no file", so no value is ever NULL.
template <class TDatabase, class TSession> class LibrarySqlStore : public LibraryStore {
public:
    // Only a reference is kept, so the database must outlive the store.
    explicit LibrarySqlStore(TDatabase& database) : _database(database) {}

    std::int64_t CatalogueVersion() override {
        return _database.Read([](auto& raw) { return Version(TSession(raw)); });
    }

    // The version and all the lists are read through one session inside a single Read call. Books,
    // terms, people and files come back as separate lists that refer to each other by id; the
    // caller does the joining.
    LibraryCatalogueRows Catalogue() override {
        return _database.Read([](auto& raw) {
            TSession session(raw);
            LibraryCatalogueRows rows;
            rows.version = Version(session);
            ReadBooks(session, rows.books);
            session.ForEach("SELECT id, kind, identifier, name FROM library_terms ORDER BY id",
                            [&](const auto& row) {
                                rows.terms.push_back({U32(row, 0), static_cast<LibraryTermKind>(row.Int64(1)),
                                                      row.Text(2), row.Text(3)});
                            });
            session.ForEach("SELECT id, first_name, last_name FROM library_people ORDER BY id",
                            [&](const auto& row) {
                                rows.people.push_back({U32(row, 0), row.Text(1), row.Text(2)});
                            });
            session.ForEach(
                "SELECT id, media_type, extension, added_at, stored_name, size, digest, thumb_name,"
                " thumb_size, thumb_digest FROM library_files ORDER BY id",
                [&](const auto& row) { rows.files.push_back(FileOf(row)); });
            return rows;
        });
    }

    LibraryImportResult ImportBook(const LibraryBookImport& import, std::int64_t now) override {
        return _database.Write([&](auto& raw) {
            TSession session(raw);
            return Import(session, import, now);
        });
    }

    // A profile with no rows gets an empty shelf, not an error. Favorites are filled twice from
    // the same rows: a set for membership tests and a list that keeps the order of the query.
    LibraryShelf Shelf(std::uint32_t profileId) override {
        return _database.Read([&](auto& raw) {
            TSession session(raw);
            LibraryShelf shelf;
            // The book id breaks ties between favorites added in the same second, so the order is
            // stable: books 4 and 9 added together list 9 first.
            session.ForEach(
                "SELECT book_id FROM library_favorites WHERE profile_id = $1 ORDER BY created_at DESC, "
                "book_id DESC",
                [&](const auto& row) {
                    shelf.favorites.insert(U32(row, 0));
                    shelf.favoritesByDate.push_back(U32(row, 0));
                },
                profileId);
            session.ForEach(
                "SELECT book_id, last_page_id, updated_at FROM library_readings WHERE profile_id = $1",
                [&](const auto& row) {
                    shelf.readings[U32(row, 0)] = {U32(row, 1), row.Int64(2)};
                },
                profileId);
            return shelf;
        });
    }

    // False means the book does not exist, whether adding or removing. Otherwise the call can be
    // repeated without harm: adding again keeps the first created_at, so the book holds its place
    // on the shelf, and removing an absent favorite deletes nothing and still returns true.
    bool SetFavorite(std::uint32_t profileId, std::uint32_t bookId, bool favorite,
                     std::int64_t now) override {
        return _database.Write([&](auto& raw) {
            TSession session(raw);
            if (!Exists(session, "SELECT 1 FROM library_books WHERE id = $1", bookId)) return false;
            if (favorite)
                session.Run(
                    "INSERT INTO library_favorites (profile_id, book_id, created_at) VALUES ($1, $2, $3)"
                    " ON CONFLICT (profile_id, book_id) DO NOTHING",
                    profileId, bookId, now);
            else
                session.Run("DELETE FROM library_favorites WHERE profile_id = $1 AND book_id = $2", profileId,
                            bookId);
            return true;
        });
    }

    // Adds one reading to each listed page and moves the bookmark of each listed book. A page
    // listed twice runs its statement twice, so a page never read before ends with times = 2. The
    // casts give the parameters a type in the SELECT list.
    void RecordPagesRead(std::uint32_t profileId, const std::vector<std::uint32_t>& pageIds,
                         const std::map<std::uint32_t, std::uint32_t>& lastPageByBook,
                         std::int64_t now) override {
        _database.Write([&](auto& raw) {
            TSession session(raw);
            // INSERT … SELECT: a page an import removed meanwhile is skipped, not a failure.
            for (const std::uint32_t page : pageIds)
                session.Run(
                    "INSERT INTO library_pages_read (profile_id, page_id, times, last_read_at)"
                    " SELECT CAST($1 AS BIGINT), id, 1, CAST($3 AS BIGINT) FROM library_pages WHERE id = $2"
                    " ON CONFLICT (profile_id, page_id) DO UPDATE"
                    " SET times = library_pages_read.times + 1, last_read_at = excluded.last_read_at",
                    profileId, page, now);
            // The page must belong to the book it is paired with: the WHERE clause matches both
            // ids, so a mismatched pair selects no row and leaves the earlier bookmark as it was.
            for (const auto& [book, page] : lastPageByBook)
                session.Run("INSERT INTO library_readings (profile_id, book_id, last_page_id, updated_at)"
                            " SELECT CAST($1 AS BIGINT), book_id, id, CAST($4 AS BIGINT) FROM library_pages"
                            " WHERE id = $3 AND book_id = $2"
                            " ON CONFLICT (profile_id, book_id) DO UPDATE"
                            " SET last_page_id = excluded.last_page_id, updated_at = excluded.updated_at",
                            profileId, book, page, now);
        });
    }

    // A page the profile has not read has no row, and the initial 0 is the answer.
    std::int32_t TimesRead(std::uint32_t profileId, std::uint32_t pageId) override {
        return _database.Read([&](auto& raw) {
            std::int32_t times = 0;
            TSession(raw).ForEach(
                "SELECT times FROM library_pages_read WHERE profile_id = $1 AND page_id = $2",
                [&](const auto& row) { times = static_cast<std::int32_t>(row.Int64(0)); }, profileId, pageId);
            return times;
        });
    }

private:
    // Ids are read as 64-bit integers and narrowed here, so a stored id has to fit in 32 bits.
    template <class TRow> static std::uint32_t U32(const TRow& row, int column) {
        return static_cast<std::uint32_t>(row.Int64(column));
    }

    // Lets a caller pass a temporary session. Inside, the named parameter is an lvalue, so the
    // call goes to the overload below and does not recurse.
    static std::int64_t Version(TSession&& session) { return Version(session); }
    // Gives 0 when library_state has no row. Import only updates that row and does not insert one,
    // so the schema has to provide it for the version to advance.
    static std::int64_t Version(TSession& session) {
        std::int64_t version = 0;
        session.ForEach("SELECT version FROM library_state",
                        [&](const auto& row) { version = row.Int64(0); });
        return version;
    }

    // Only whether a row arrives matters; its columns are ignored, which is why callers select a
    // constant 1.
    template <class... A> static bool Exists(TSession& session, const char* sql, const A&... values) {
        bool found = false;
        session.ForEach(
            sql, [&](const auto&) { found = true; }, values...);
        return found;
    }

    // Columns are taken by position, so the order here must match the SELECT in Catalogue.
    template <class TRow> static LibraryFile FileOf(const TRow& row) {
        LibraryFile file{U32(row, 0),
                         row.Text(1),
                         row.Text(2),
                         row.Int64(3),
                         {row.Text(4), static_cast<std::uint64_t>(row.Int64(5)), row.Text(6)},
                         std::nullopt};
        // An empty thumbnail name is how a file without a thumbnail is stored, in keeping with the
        // rule that no column is NULL; it becomes nullopt again here.
        if (!row.Text(7).empty())
            file.thumbnail = StoredFile{row.Text(7), static_cast<std::uint64_t>(row.Int64(8)), row.Text(9)};
        return file;
    }

    // Runs four queries: one for the books, then one each for terms, people and pages, whose rows
    // are attached to the book they name. This avoids a set of queries per book.
    static void ReadBooks(TSession& session, std::vector<LibraryBookRecord>& books) {
        // Maps a book id to its position in the vector. Positions stay valid when the vector
        // grows, where pointers to its elements would not. With books 3 and 8 read into an empty
        // vector, the map is 3 to 0 and 8 to 1, so a term row for book 8 goes to books[1].
        std::map<std::uint32_t, std::size_t> index;
        session.ForEach("SELECT id, ean, title, description, age_min, age_max, fiction, landscape, "
                        "first_blank, published,"
                        " featured, number_of_pages, keywords, pdf_file_id, cover_file_id, cover2_file_id,"
                        " feature_cover_file_id, added_at FROM library_books ORDER BY id",
                        [&](const auto& row) {
                            // The column numbers follow the SELECT list above; a column inserted
                            // in the middle shifts every number after it.
                            LibraryBookRecord book;
                            book.id = U32(row, 0);
                            book.ean = row.Text(1);
                            book.title = row.Text(2);
                            book.description = row.Text(3);
                            book.ageMin = row.Text(4);
                            book.ageMax = row.Text(5);
                            book.fiction = row.Bool(6);
                            book.landscape = row.Bool(7);
                            book.firstBlank = row.Bool(8);
                            book.published = row.Bool(9);
                            book.featured = row.Bool(10);
                            book.numberOfPages = static_cast<std::int32_t>(row.Int64(11));
                            book.keywords = SplitKeywords(row.Text(12));
                            book.pdfFileId = U32(row, 13);
                            book.coverFileId = U32(row, 14);
                            book.cover2FileId = U32(row, 15);
                            book.featureCoverFileId = U32(row, 16);
                            book.addedAt = row.Int64(17);
                            // Recorded before the push, while size() is still the position the
                            // book is about to take and before the book is moved from.
                            index[book.id] = books.size();
                            books.push_back(std::move(book));
                        });
        // Rows arrive by position within each book, so appending restores the order of the import.
        // A row naming a book that was not read makes at() throw, and the whole read fails.
        session.ForEach(
            "SELECT book_id, term_id FROM library_book_terms ORDER BY book_id, position",
            [&](const auto& row) { books[index.at(U32(row, 0))].termIds.push_back(U32(row, 1)); });
        session.ForEach("SELECT book_id, role, person_id FROM library_book_people ORDER BY book_id, position",
                        [&](const auto& row) {
                            books[index.at(U32(row, 0))].personIds.emplace_back(
                                static_cast<LibraryRole>(row.Int64(1)), U32(row, 2));
                        });
        session.ForEach(
            "SELECT book_id, id, number, audio_file_id, transcription_file_id FROM library_pages"
            " ORDER BY book_id, number",
            [&](const auto& row) {
                books[index.at(U32(row, 0))].pages.push_back(
                    {U32(row, 1), static_cast<std::int32_t>(row.Int64(2)), U32(row, 3), U32(row, 4)});
            });
    }

    // Keywords are kept as one text, a keyword a line.
    static std::string JoinKeywords(const std::vector<std::string>& keywords) {
        // Keywords must not contain a newline, since SplitKeywords cuts at each one. No keywords
        // give an empty text, which splits back into an empty list.
        std::string text;
        for (const std::string& keyword : keywords)
            text += (text.empty() ? "" : "\n") + keyword;
        return text;
    }
    static std::vector<std::string> SplitKeywords(const std::string& text) {
        std::vector<std::string> keywords;
        for (std::size_t start = 0; start < text.size();) {
            // The last keyword has no newline after it: find returns npos, and min turns that into
            // the end of the text. For "a\nbc" the cuts are 0 to 1 and 2 to 4, then start becomes
            // 5 and the loop ends.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            keywords.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return keywords;
    }

    template <class... A>
    static std::uint32_t ReturnedId(TSession& session, const char* sql, const A&... values) {
        // 0 stands for "no row", which works because real ids are never 0. If several rows came
        // back the last would win, so a query that can match more than one needs a LIMIT.
        std::uint32_t id = 0;
        session.ForEach(
            sql, [&](const auto& row) { id = U32(row, 0); }, values...);
        return id;
    }

    // A file the library already holds with the same bytes (and thumbnail) keeps its row, so an
    // unchanged book imported again keeps its URLs, and the copies clients keep stay good.
    static std::vector<std::uint32_t> AddFiles(TSession& session, const LibraryBookImport& import,
                                               std::int64_t now) {
        // Holds one id per file, in the order of import.files, because the book and its pages name
        // their files by index into that list. A file listed twice finds the row made for its
        // first occurrence and gets the same id again.
        std::vector<std::uint32_t> ids;
        for (const LibraryBookImport::File& file : import.files) {
            // A missing thumbnail is searched for and stored as a default StoredFile, so a file
            // with a thumbnail and the same content without one are different rows.
            const StoredFile none;
            const StoredFile& thumbnail = file.thumbnail ? *file.thumbnail : none;
            std::uint32_t id =
                ReturnedId(session,
                           "SELECT id FROM library_files WHERE stored_name = $1 AND thumb_name = $2"
                           " AND media_type = $3 ORDER BY id LIMIT 1",
                           file.content.name, thumbnail.name, file.mediaType);
            if (id == 0)
                id = ReturnedId(
                    session,
                    "INSERT INTO library_files (media_type, extension, added_at, stored_name, size,"
                    " digest, thumb_name, thumb_size, thumb_digest)"
                    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
                    file.mediaType, file.extension, now, file.content.name,
                    static_cast<std::int64_t>(file.content.size), file.content.digest, thumbnail.name,
                    static_cast<std::int64_t>(thumbnail.size), thumbnail.digest);
            ids.push_back(id);
        }
        return ids;
    }

    // Finds the book by its EAN and updates it in place, or inserts it. Keeping the id on an
    // update is what keeps favorites, bookmarks and pages attached. The outcome is reported
    // through replaced, and the book's id is returned either way.
    static std::uint32_t WriteBook(TSession& session, const LibraryBookRecord& book,
                                   const std::vector<std::uint32_t>& fileIds, const LibraryBookImport& import,
                                   std::int64_t now, bool& replaced) {
        // Turns an index of the import into a file id: with fileIds {7, 9}, index 1 gives 9 and -1
        // gives 0, "no file". An index past the end throws, which abandons the import.
        const auto file = [&](int index) {
            return index < 0 ? 0u : fileIds.at(static_cast<std::size_t>(index));
        };
        const std::uint32_t existing =
            ReturnedId(session, "SELECT id FROM library_books WHERE ean = $1", book.ean);
        replaced = existing != 0;
        const std::string keywords = JoinKeywords(book.keywords);
        if (replaced) {
            // The EAN and added_at are left alone, so a book imported again keeps its original
            // date of addition; only updated_at moves.
            session.Run("UPDATE library_books SET title = $2, description = $3, age_min = $4, age_max = $5,"
                        " fiction = $6, landscape = $7, first_blank = $8, published = $9, featured = $10,"
                        " number_of_pages = $11, keywords = $12, pdf_file_id = $13, cover_file_id = $14,"
                        " cover2_file_id = $15, feature_cover_file_id = $16, updated_at = $17 WHERE id = $1",
                        existing, book.title, book.description, book.ageMin, book.ageMax, book.fiction,
                        book.landscape, book.firstBlank, book.published, book.featured, book.numberOfPages,
                        keywords, file(import.pdf), file(import.cover), file(import.cover2),
                        file(import.featureCover), now);
            return existing;
        }
        // $17 is used twice, so a new book starts with equal added_at and updated_at.
        return ReturnedId(
            session,
            "INSERT INTO library_books (ean, title, description, age_min, age_max, fiction, landscape,"
            " first_blank, published, featured, number_of_pages, keywords, pdf_file_id, cover_file_id,"
            " cover2_file_id, feature_cover_file_id, added_at, updated_at)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $17)"
            " RETURNING id",
            book.ean, book.title, book.description, book.ageMin, book.ageMax, book.fiction, book.landscape,
            book.firstBlank, book.published, book.featured, book.numberOfPages, keywords, file(import.pdf),
            file(import.cover), file(import.cover2), file(import.featureCover), now);
    }

    // Rebuilds the book's terms and people from scratch, so entries absent from the import
    // disappear from the book. The shared term and person rows themselves are not deleted here.
    static void WriteLists(TSession& session, std::uint32_t bookId, const LibraryBookImport& import) {
        session.Run("DELETE FROM library_book_terms WHERE book_id = $1", bookId);
        int position = 0;
        for (const LibraryTerm& term : import.terms) {
            // DO UPDATE is needed even for a known term: after DO NOTHING, RETURNING yields no row
            // and the id would be 0. The new name shows on every book that has this term.
            const std::uint32_t termId =
                ReturnedId(session,
                           "INSERT INTO library_terms (kind, identifier, name) VALUES ($1, $2, $3)"
                           " ON CONFLICT (kind, identifier) DO UPDATE SET name = excluded.name RETURNING id",
                           static_cast<int>(term.kind), term.identifier, term.name);
            // A term listed twice keeps its first place. The position still advances, so A, B, A,
            // C is stored as A 0, B 1, C 3; the gap is harmless because only the order is used.
            session.Run("INSERT INTO library_book_terms (book_id, term_id, position) VALUES ($1, $2, $3)"
                        " ON CONFLICT (book_id, term_id) DO NOTHING",
                        bookId, termId, position++);
        }
        session.Run("DELETE FROM library_book_people WHERE book_id = $1", bookId);
        position = 0;
        for (const auto& [role, person] : import.people) {
            // A person is identified by both names together. Setting first_name to the value it
            // already has changes nothing; it only makes RETURNING give the id of an existing row.
            const std::uint32_t personId =
                ReturnedId(session,
                           "INSERT INTO library_people (first_name, last_name) VALUES ($1, $2)"
                           " ON CONFLICT (first_name, last_name) DO UPDATE SET first_name = "
                           "excluded.first_name RETURNING id",
                           person.firstName, person.lastName);
            // The role is part of the key, so one person can be both author and illustrator of a
            // book but is stored once per role.
            session.Run(
                "INSERT INTO library_book_people (book_id, role, person_id, position) VALUES ($1, $2, $3, $4)"
                " ON CONFLICT (book_id, role, person_id) DO NOTHING",
                bookId, static_cast<int>(role), personId, position++);
        }
    }

    // Pages keep their ids by number, so what profiles read of a page survives a new edition.
    static void WritePages(TSession& session, std::uint32_t bookId, const std::vector<std::uint32_t>& fileIds,
                           const LibraryBookImport& import) {
        const auto file = [&](int index) {
            return index < 0 ? 0u : fileIds.at(static_cast<std::size_t>(index));
        };
        // Pages are numbered from 0, so an edition of 3 pages removes numbers 3 and up and leaves
        // 0 to 2 to be updated. An import with no pages removes them all.
        session.Run("DELETE FROM library_pages WHERE book_id = $1 AND number >= $2", bookId,
                    static_cast<std::int32_t>(import.pages.size()));
        for (const LibraryBookImport::Page& page : import.pages) {
            // The number of changed rows tells whether the page exists: 0 means the book had no
            // page of that number, and it is inserted below. Deleting and inserting every page
            // instead would give them new ids and detach the reading counts.
            const int changed =
                session.Run("UPDATE library_pages SET audio_file_id = $3, transcription_file_id = $4"
                            " WHERE book_id = $1 AND number = $2",
                            bookId, page.number, file(page.audio), file(page.transcription));
            if (changed == 0)
                session.Run(
                    "INSERT INTO library_pages (book_id, number, audio_file_id, transcription_file_id)"
                    " VALUES ($1, $2, $3, $4)",
                    bookId, page.number, file(page.audio), file(page.transcription));
        }
    }

    // File rows no book or page refers to any more go; their stored names are returned when no
    // other row shares them.
    static std::vector<std::string> DropUnusedFiles(TSession& session) {
        // Collects the content and thumbnail names of the deleted rows. The statement looks at the
        // whole library, so it also removes rows left unreferenced by other books.
        std::vector<std::string> dropped;
        session.ForEach("DELETE FROM library_files WHERE NOT EXISTS (SELECT 1 FROM library_books b WHERE "
                        "library_files.id IN"
                        " (b.pdf_file_id, b.cover_file_id, b.cover2_file_id, b.feature_cover_file_id))"
                        " AND NOT EXISTS (SELECT 1 FROM library_pages p WHERE library_files.id IN"
                        " (p.audio_file_id, p.transcription_file_id)) RETURNING stored_name, thumb_name",
                        [&](const auto& row) {
                            // The thumbnail name is empty for a file without one and must not be
                            // reported as a stored name.
                            for (int column : {0, 1})
                                if (!row.Text(column).empty()) dropped.push_back(row.Text(column));
                        });
        std::vector<std::string> unused;
        // Checked after the deletion, so only surviving rows count. A name can have been dropped
        // by several rows, for instance the same content with two thumbnails, and the search in
        // unused keeps it from being returned twice.
        for (const std::string& name : dropped)
            if (!Exists(session, "SELECT 1 FROM library_files WHERE stored_name = $1 OR thumb_name = $1",
                        name) &&
                std::find(unused.begin(), unused.end(), name) == unused.end())
                unused.push_back(name);
        return unused;
    }

    // Must run inside a Write call, since it changes several tables that have to agree. The names
    // in unusedFiles are only reported: no stored bytes are touched here.
    static LibraryImportResult Import(TSession& session, const LibraryBookImport& import, std::int64_t now) {
        LibraryImportResult result;
        // Files come first because the book and page rows store their ids.
        const std::vector<std::uint32_t> fileIds = AddFiles(session, import, now);
        result.bookId = WriteBook(session, import.book, fileIds, import, now, result.replaced);
        // At most one book stays featured: a featured import takes the mark from the others. An
        // import that is not featured leaves the other books' marks alone.
        if (import.book.featured)
            session.Run("UPDATE library_books SET featured = $2 WHERE id <> $1 AND featured", result.bookId,
                        false);
        WriteLists(session, result.bookId, import);
        WritePages(session, result.bookId, fileIds, import);
        // Must follow the book and page writes: earlier, the files just added would have no
        // reference yet and would be deleted, and those of the previous edition would still look
        // used.
        result.unusedFiles = DropUnusedFiles(session);
        // Incremented on every import, even when nothing differs, so a reader comparing
        // CatalogueVersion with the one it holds knows to load the catalogue again.
        session.Run("UPDATE library_state SET version = version + 1");
        return result;
    }

    TDatabase& _database;
};

} // namespace Quillane::Server
