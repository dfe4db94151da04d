#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Quillane::Server {

class ServerApp;

// The administration commands run on the server's database without serving.
// Each prints its result on `out` and returns the process exit code.
int AdminCreateAccount(ServerApp& app, const std::string& email, bool validated, std::istream& passwordInput,
                       std::ostream& out);
int AdminValidate(ServerApp& app, const std::string& email, std::ostream& out);
int AdminMakeQr(ServerApp& app, const std::string& email, unsigned profileId, std::ostream& out);
int AdminListOutbox(const std::string& outboxDirectory, std::ostream& out);
// An online copy of a SQLite database to a new file while servers use it; a PostgreSQL database
// is refused with the pg_dump command that copies it.
int AdminBackup(const std::string& database, const std::filesystem::path& file, std::ostream& out);
// Imports each book folder in turn (see BookImporter); stops at the first refused one (exit 1),
// the books before it staying imported.
int AdminAddBooks(ServerApp& app, const std::vector<std::string>& folders, std::ostream& out);
// One line per book: id, EAN, published or not, featured, pages, title.
int AdminListBooks(ServerApp& app, std::ostream& out);

} // namespace Quillane::Server
