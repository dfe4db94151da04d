/*
 * Creates the library's tables in the server's SQLite file before the store can be used. The list
 * of migrations is built once, on first use, and handed to ApplySqliteMigrations from the
 * constructor; work on the tables themselves is left to the LibrarySqlStore base. Scripts already
 * recorded in the file are skipped, so a later start leaves the tables as they are.
 */
#include "storage/sqlite/SqliteLibraryStore.h"

#include "storage/sqlite/SqliteMigrations.h"

namespace Quillane::Server {

namespace {

// Files and pages never reuse an id (AUTOINCREMENT): a page's id is what profiles' reads keep.
// The publisher of the house's own books has the fixed id 2.
const std::vector<SqliteMigration>& LibraryMigrations() {
    // A script runs once per database file, so an edit to version 1 reaches new files but not
    // those that have it recorded: change the schema by adding a version. Favorites, readings and
    // pages read refer to profiles, a table this list does not create; SQLite accepts the
    // reference here but needs the table once rows are written. Deleting a book removes its pages
    // and, through them, the reads kept for them, while a term or person still linked to a book
    // cannot be deleted. File ids have no foreign key.
    static const std::vector<SqliteMigration> migrations = {
        {1, R"sql(
CREATE TABLE library_state (
    singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
    version INTEGER NOT NULL
);
INSERT INTO library_state (singleton, version) VALUES (1, 0);
CREATE TABLE library_files (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    media_type TEXT NOT NULL,
    extension TEXT NOT NULL,
    added_at INTEGER NOT NULL,
    stored_name TEXT NOT NULL,
    size INTEGER NOT NULL,
    digest TEXT NOT NULL,
    thumb_name TEXT NOT NULL,
    thumb_size INTEGER NOT NULL,
    thumb_digest TEXT NOT NULL
);
CREATE INDEX library_files_by_name ON library_files (stored_name);
CREATE INDEX library_files_by_thumb ON library_files (thumb_name);
CREATE TABLE library_books (
    id INTEGER PRIMARY KEY,
    ean TEXT NOT NULL UNIQUE,
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    age_min TEXT NOT NULL,
    age_max TEXT NOT NULL,
    fiction INTEGER NOT NULL,
    landscape INTEGER NOT NULL,
    first_blank INTEGER NOT NULL,
    published INTEGER NOT NULL,
    featured INTEGER NOT NULL,
    number_of_pages INTEGER NOT NULL,
    keywords TEXT NOT NULL,
    pdf_file_id INTEGER NOT NULL,
    cover_file_id INTEGER NOT NULL,
    cover2_file_id INTEGER NOT NULL,
    feature_cover_file_id INTEGER NOT NULL,
    added_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE TABLE library_terms (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    identifier TEXT NOT NULL,
    name TEXT NOT NULL,
    UNIQUE (kind, identifier)
);
CREATE TABLE library_people (
    id INTEGER PRIMARY KEY,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    UNIQUE (first_name, last_name)
);
INSERT INTO library_people (id, first_name, last_name) VALUES (2, 'Éditions', 'Quillane');
CREATE TABLE library_book_terms (
    book_id INTEGER NOT NULL REFERENCES library_books(id) ON DELETE CASCADE,
    term_id INTEGER NOT NULL REFERENCES library_terms(id),
    position INTEGER NOT NULL,
    PRIMARY KEY (book_id, term_id)
);
CREATE TABLE library_book_people (
    book_id INTEGER NOT NULL REFERENCES library_books(id) ON DELETE CASCADE,
    role INTEGER NOT NULL,
    person_id INTEGER NOT NULL REFERENCES library_people(id),
    position INTEGER NOT NULL,
    PRIMARY KEY (book_id, role, person_id)
);
CREATE TABLE library_pages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    book_id INTEGER NOT NULL REFERENCES library_books(id) ON DELETE CASCADE,
    number INTEGER NOT NULL,
    audio_file_id INTEGER NOT NULL,
    transcription_file_id INTEGER NOT NULL,
    UNIQUE (book_id, number)
);
CREATE TABLE library_favorites (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    book_id INTEGER NOT NULL REFERENCES library_books(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, book_id)
);
CREATE TABLE library_readings (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    book_id INTEGER NOT NULL REFERENCES library_books(id) ON DELETE CASCADE,
    last_page_id INTEGER NOT NULL REFERENCES library_pages(id) ON DELETE CASCADE,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, book_id)
);
CREATE TABLE library_pages_read (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    page_id INTEGER NOT NULL REFERENCES library_pages(id) ON DELETE CASCADE,
    times INTEGER NOT NULL,
    last_read_at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, page_id)
);
)sql"},
    };
    return migrations;
}

} // namespace

SqliteLibraryStore::SqliteLibraryStore(SqliteDatabase& database) : LibrarySqlStore(database) {
    // The module name is half of the key in schema_migrations. Under another name version 1 would
    // count as not applied, and its plain CREATE TABLE would fail on a file that has the tables. A
    // failure throws out of the constructor, so no store is left on an incomplete schema.
    ApplySqliteMigrations(database, "library", LibraryMigrations());
}

} // namespace Quillane::Server
