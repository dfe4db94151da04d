#include "storage/ServerStorage.h"

#include "storage/postgres/PostgresStorage.h"
#include "storage/sqlite/SqliteStorage.h"

#include <filesystem>
#include <regex>

namespace Quillane::Server {

std::string RedactDatabase(const std::string& database) {
    if (!IsPostgresUrl(database)) return database;
    // scheme://user:password@host → scheme://user:***@host; a password=... parameter likewise.
    static const std::regex inUserInfo(R"(^([a-z]+://[^:/@]*):[^@]*@)");
    static const std::regex inParameter(R"(([?&]password=)[^&]*)");
    return std::regex_replace(std::regex_replace(database, inUserInfo, "$1:***@"), inParameter, "$1***");
}

std::string DefaultOutbox(const std::string& database) {
    if (IsPostgresUrl(database)) return "outbox";
    return (std::filesystem::path(database).parent_path() / "outbox").string();
}

std::string DefaultLibraryFolder(const std::string& database) {
    if (IsPostgresUrl(database)) return "library";
    return (std::filesystem::path(database).parent_path() / "library").string();
}

std::unique_ptr<ServerStorage> OpenServerStorage(const std::string& database, std::size_t connections) {
    if (IsPostgresUrl(database)) return std::make_unique<PostgresStorage>(database, connections);
    return std::make_unique<SqliteStorage>(database, connections);
}

} // namespace Quillane::Server
