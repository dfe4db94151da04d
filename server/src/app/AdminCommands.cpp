/*
 * Implements the administration commands, which print a result or an error line and give 0 for
 * success and 1 for failure. Account commands go through the same services as the server and share
 * one wrapper that turns an ApiError into that error line. Backup and book import catch any
 * standard exception instead, since they work with files. The outbox and backup commands need no
 * ServerApp, only a path or database name.
 */
#include "app/AdminCommands.h"

#include "api/library/BookImporter.h"
#include "app/ServerApp.h"
#include "http/ApiError.h"
#include "mail/OutboxMailSender.h"
#include "security/CredentialRules.h"
#include "storage/LibraryStore.h"
#include "storage/ServerStorage.h"
#include "storage/sqlite/SqliteBackup.h"

#include <fstream>
#include <iostream>

namespace Quillane::Server {

namespace {

// Only ApiError is caught; any other exception passes through to the caller. Output written before
// the throw stays written.
template <class F> int Reporting(std::ostream& out, F command) {
    try {
        command();
        return 0;
    } catch (const ApiError& error) {
        out << "error: " << error.code << "\n";
        return 1;
    }
}

// The header lines of an outbox file that tell what it is, without its secret body.
void PrintMailSummary(const std::filesystem::path& file, std::ostream& out) {
    std::ifstream in(file);
    std::string line, to, subject, date;
    // A blank line ends the headers, and it reads as "\r" when the file has CRLF line ends, as
    // getline removes only the "\n". Stopping there keeps the body out of the listing.
    while (std::getline(in, line) && line != "\r" && !line.empty()) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Searching backwards from position 0 can match only at the start of the line, and 4 is
        // the length of "To: ". A header that is absent leaves its column empty.
        if (line.rfind("To: ", 0) == 0)
            to = line.substr(4);
        else if (line.rfind("Subject: ", 0) == 0)
            subject = line.substr(9);
        else if (line.rfind("Date: ", 0) == 0)
            date = line.substr(6);
    }
    out << file.filename().string() << "\t" << date << "\t" << to << "\t" << subject << "\n";
}

} // namespace

int AdminCreateAccount(ServerApp& app, const std::string& email, bool validated, std::istream& passwordInput,
                       std::ostream& out) {
    // The password is read from the input, never from the command line (other users see it there).
    std::string password;
    // Reads one line only; with no input the password stays empty and goes on to the account
    // service as it is.
    std::getline(passwordInput, password);
    // Input with CRLF line ends leaves a "\r" that would otherwise become part of the password.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return Reporting(out, [&] {
        const std::uint32_t id = app.Accounts().AdminCreateAccount(email, password, validated);
        out << "account " << id << " created for " << NormalizeEmail(email)
            << (validated ? " (validated)" : "") << "\n";
    });
}

int AdminValidate(ServerApp& app, const std::string& email, std::ostream& out) {
    return Reporting(out, [&] {
        app.Accounts().AdminValidate(email);
        out << NormalizeEmail(email) << " validated\n";
    });
}

int AdminMakeQr(ServerApp& app, const std::string& email, unsigned profileId, std::ostream& out) {
    return Reporting(out, [&] {
        // The address is normalized before the lookup, so it is searched for in the form
        // NormalizeEmail gives.
        const auto account = app.Context().accounts.FindAccountByEmail(NormalizeEmail(email));
        if (!account) throw ApiError(404, "not_found");
        out << app.Accounts().MakeSignInQr(account->id, profileId) << "\n";
    });
}

int AdminListOutbox(const std::string& outboxDirectory, std::ostream& out) {
    for (const auto& file : OutboxMailSender::List(outboxDirectory))
        PrintMailSummary(file, out);
    return 0;
}

int AdminBackup(const std::string& database, const std::filesystem::path& file, std::ostream& out) {
    // Checked before any copying, because the backup below works on SQLite databases only. The
    // database is redacted before being shown in the suggested command.
    if (IsPostgresUrl(database)) {
        out << "error: a PostgreSQL database is copied with pg_dump: pg_dump --format custom --dbname '"
            << RedactDatabase(database) << "' --file " << file.string() << "\n";
        return 1;
    }
    try {
        const std::int64_t pages = SqliteBackup::Copy(database, file);
        out << "backup of " << database << " written to " << file.string() << " (" << pages << " pages)\n";
        return 0;
    } catch (const std::exception& error) {
        out << "error: " << error.what() << "\n";
        return 1;
    }
}

int AdminAddBooks(ServerApp& app, const std::vector<std::string>& folders, std::ostream& out) {
    BookImporter importer(app.Context().library, app.Config().libraryDirectory, app.Context().clock);
    for (const std::string& folder : folders) {
        // The try sits inside the loop, so each book is reported as soon as it is imported and a
        // failure ends the run with the earlier lines already printed.
        try {
            const BookImportReport report = importer.Import(folder);
            out << "book " << report.bookId << (report.replaced ? " replaced: " : " added: ") << report.title
                << " (" << report.ean << ", " << report.pages << " pages, " << report.narratedPages
                << " narrated)\n";
        } catch (const std::exception& error) {
            out << "error: " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}

// Columns are separated by tabs, with the title last; an empty catalogue prints nothing and still
// returns 0.
int AdminListBooks(ServerApp& app, std::ostream& out) {
    for (const LibraryBookRecord& book : app.Context().library.Catalogue().books)
        out << book.id << "\t" << book.ean << "\t" << (book.published ? "published" : "unpublished") << "\t"
            << (book.featured ? "featured" : "-") << "\t" << book.numberOfPages << "\t" << book.title << "\n";
    return 0;
}

} // namespace Quillane::Server
