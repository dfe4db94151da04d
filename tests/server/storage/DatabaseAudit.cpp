/*
 * Compares what clients were told with what a server's database holds. The constructor picks a
 * SQLite or PostgreSQL connection from the form of the address, and both return rows as text, so
 * `Check` is written once for the two. For each family, `Check` reads sessions, mistakes,
 * sequences and inventory, adds them to the report's totals, and records a fault for each
 * difference that the family's write in doubt cannot explain. It changes no rows and carries on
 * after a fault, so one report covers all the families.
 */
#include "DatabaseAudit.h"

#include "storage/ServerStorage.h"

#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <pqxx/result>
#include <sqlite3.h>

#include <stdexcept>

namespace Quillane::Testing {

// Rows as text; the one parameter is $1. The audit's SQL is written for both storages.
class DatabaseAudit::Connection {
public:
    // Virtual because `DatabaseAudit` destroys either connection through this base.
    virtual ~Connection() = default;
    virtual std::vector<std::vector<std::string>> Query(const std::string& sql, int64_t parameter) = 0;
    virtual std::string IntegrityCheck() = 0;
};

namespace {

// Owns its handle for its whole life. A failed open or an invalid statement throws.
class SqliteAuditConnection final : public DatabaseAudit::Connection {
public:
    explicit SqliteAuditConnection(const std::string& path) {
        // Read-write: after a crash, the first connection recovers the write-ahead log.
        if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite usually provides a handle even when opening fails, and it must be closed
            // here: the destructor does not run for an object whose constructor throws.
            sqlite3_close(_db);
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~SqliteAuditConnection() override { sqlite3_close(_db); }

    std::vector<std::vector<std::string>> Query(const std::string& sql, int64_t parameter) override {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("audit: ") + sqlite3_errmsg(_db));
        // The integrity check shares this path but has no placeholder, so there is nothing to bind
        // for it.
        if (sqlite3_bind_parameter_count(statement) > 0) sqlite3_bind_int64(statement, 1, parameter);
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // The text belongs to SQLite and lasts only until the next step, so it is copied
                // into the row. SQL NULL comes as a null pointer and is kept as an empty string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    std::string IntegrityCheck() override { return Query("PRAGMA integrity_check", 0).at(0).at(0); }

private:
    sqlite3* _db = nullptr;
};

class PostgresAuditConnection final : public DatabaseAudit::Connection {
public:
    explicit PostgresAuditConnection(const std::string& url) : _connection(url) {}

    std::vector<std::vector<std::string>> Query(const std::string& sql, int64_t parameter) override {
        // Reads without opening a transaction block. A connection carries one such object at a
        // time, so it is local and gone before the next query starts.
        pqxx::nontransaction work(_connection);
        const pqxx::result result = work.exec_params(sql, parameter);
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : result) {
            std::vector<std::string> values;
            for (const auto& field : row)
                values.push_back(field.is_null() ? std::string() : field.c_str());
            rows.push_back(std::move(values));
        }
        return rows;
    }

    std::string IntegrityCheck() override { return "ok"; }

private:
    pqxx::connection _connection;
};

// Reads an empty text, which is how both connections return NULL, as 0. Other text that is not a
// number makes `stoll` throw.
int64_t Number(const std::string& text) {
    return text.empty() ? 0 : std::stoll(text);
}

} // namespace

DatabaseAudit::DatabaseAudit(const std::string& database) {
    if (Server::IsPostgresUrl(database))
        _connection = std::make_unique<PostgresAuditConnection>(database);
    else
        _connection = std::make_unique<SqliteAuditConnection>(database);
}

// Defined here, where `Connection` is complete: the header only declares it, and `unique_ptr`
// needs the full type to delete it.
DatabaseAudit::~DatabaseAudit() = default;

std::string DatabaseAudit::IntegrityCheck() {
    return _connection->IntegrityCheck();
}

namespace {

// What one write left in doubt may have added beyond the acknowledged writes.
struct Leeway {
    int64_t endedSessions = 0;
    int64_t closedSequences = 0;
    int64_t extraMistakes = 0;
    bool inventory = false;
};

// Maps the path of the unanswered write to the most it can have changed. Ending a level or closing
// a sequence may also have granted rewards, so both excuse the inventory as well. Any other path,
// or an empty one, gives no leeway at all.
Leeway LeewayOf(const std::string& inDoubt) {
    Leeway leeway;
    if (inDoubt == "/api/updateLevelSession.php") leeway = {1, 0, 0, true};
    if (inDoubt == "/api/updateLevelSequence.php") leeway = {0, 1, 0, true};
    if (inDoubt == "/api/createMistake.php") leeway.extraMistakes = 1;
    if (inDoubt == "/api/useConsumable.php") leeway.inventory = true;
    return leeway;
}

} // namespace

AuditReport DatabaseAudit::Check(const std::vector<FamilyLedger>& families) {
    AuditReport report;
    for (const FamilyLedger& family : families) {
        const int64_t profile = family.profileId;
        const std::string who = "profile " + std::to_string(profile) + ": ";
        if (!family.inDoubt.empty()) ++report.familiesInDoubt;
        const Leeway leeway = LeewayOf(family.inDoubt);

        std::map<uint64_t, int64_t> storedMistakes;
        std::set<uint64_t> storedEnded;
        int64_t finished = 0;
        // One row per level session of the profile: id, 1 if ended, 1 if cancelled, number of
        // mistakes. The CASE expressions give the same "0" or "1" on both storages, whatever their
        // boolean type prints as.
        for (const auto& row :
             _connection->Query("SELECT s.id, CASE WHEN s.ended_at IS NULL THEN 0 ELSE 1 END,"
                                " CASE WHEN s.cancelled THEN 1 ELSE 0 END,"
                                " (SELECT count(*) FROM level_mistakes m WHERE m.session_id = s.id)"
                                " FROM level_sessions s WHERE s.profile_id = $1",
                                profile)) {
            const uint64_t id = std::stoull(row[0]);
            storedMistakes[id] = Number(row[3]);
            report.stored.mistakes += Number(row[3]);
            if (row[1] == "1") {
                storedEnded.insert(id);
                // A cancelled session is ended but not finished, so it is left out of the number
                // compared with the recorded plays below.
                if (row[2] == "0") ++finished;
            }
        }
        report.stored.levelSessionsEnded += static_cast<int64_t>(storedEnded.size());
        report.answered.levelSessionsEnded += static_cast<int64_t>(family.endedSessions.size());
        for (uint64_t session : family.endedSessions)
            if (!storedEnded.count(session))
                report.faults.push_back(who + "an acknowledged level end is missing");
        // With 5 ends stored and 4 acknowledged the difference is 1, accepted only if the write in
        // doubt was a level end. A negative difference passes here, because the loop above has
        // already reported each missing end.
        const int64_t unansweredEnds =
            static_cast<int64_t>(storedEnded.size()) - static_cast<int64_t>(family.endedSessions.size());
        if (unansweredEnds > leeway.endedSessions)
            report.faults.push_back(who + std::to_string(unansweredEnds) +
                                    " level ends stored but never answered");

        int64_t extraMistakes = 0;
        // Walks the stored sessions. With 3 mistakes stored and 2 acknowledged, 1 is extra and
        // goes into the family's sum. With 1 stored and 2 acknowledged, that is a fault at once,
        // and it counts as 0 extra so that it cannot hide a surplus in another session.
        for (const auto& [session, stored] : storedMistakes) {
            const auto acknowledged = family.mistakes.find(session);
            const int64_t count = acknowledged == family.mistakes.end() ? 0 : acknowledged->second;
            if (stored < count)
                report.faults.push_back(who + "session holds " + std::to_string(stored) + " mistakes, " +
                                        std::to_string(count) + " acknowledged");
            extraMistakes += std::max<int64_t>(0, stored - count);
        }
        // Walks the ledger in turn, to catch a session with acknowledged mistakes that is absent
        // from the database, which the loop above cannot see.
        for (const auto& [session, count] : family.mistakes) {
            report.answered.mistakes += count;
            if (!storedMistakes.count(session))
                report.faults.push_back(who + "acknowledged mistakes are missing");
        }
        if (extraMistakes > leeway.extraMistakes)
            report.faults.push_back(who + std::to_string(extraMistakes) +
                                    " mistakes stored but never answered");

        // Compares two tables of the database with each other, not with the ledger. No leeway
        // applies, even to a family in doubt: a close whose answer was lost must still have ended
        // the session and counted the play together, or done neither.
        const int64_t plays = Number(_connection->Query(
            "SELECT coalesce(sum(plays), 0) FROM level_results WHERE profile_id = $1", profile)[0][0]);
        if (plays != finished)
            report.faults.push_back(who + std::to_string(finished) + " finished levels but " +
                                    std::to_string(plays) + " plays recorded: a close was half applied");

        std::set<uint64_t> storedClosed;
        for (const auto& row : _connection->Query(
                 "SELECT id FROM level_sequences WHERE profile_id = $1 AND closed_at IS NOT NULL", profile))
            storedClosed.insert(std::stoull(row[0]));
        report.stored.sequencesClosed += static_cast<int64_t>(storedClosed.size());
        report.answered.sequencesClosed += static_cast<int64_t>(family.closedSequences.size());
        for (uint64_t sequence : family.closedSequences)
            if (!storedClosed.count(sequence))
                report.faults.push_back(who + "an acknowledged sequence close is missing");
        // Same reasoning as for the level ends: losses are reported one by one above, and this
        // difference catches the surplus.
        const int64_t unansweredCloses =
            static_cast<int64_t>(storedClosed.size()) - static_cast<int64_t>(family.closedSequences.size());
        if (unansweredCloses > leeway.closedSequences)
            report.faults.push_back(who + std::to_string(unansweredCloses) +
                                    " sequence closes stored but never answered");

        // Works on a copy, so the ledger keeps the quantities as they were answered.
        std::map<std::pair<std::string, uint32_t>, int64_t> expected = family.granted;
        // A customization is owned or not: granted twice, it is still expected once. Consumables
        // add up.
        for (auto& [item, quantity] : expected)
            if (item.first == "customization") quantity = std::min<int64_t>(quantity, 1);
        // 3 granted and 1 used leave 2 expected. A consumable used without a recorded grant gets a
        // negative entry, which then shows up as a difference.
        for (const auto& [consumable, quantity] : family.used)
            expected[{"consumable", consumable}] -= quantity;
        std::map<std::pair<std::string, uint32_t>, int64_t> stored;
        for (const auto& row : _connection->Query(
                 "SELECT item_type, item_id, quantity FROM inventory_items WHERE profile_id = $1", profile))
            stored[{row[0], static_cast<uint32_t>(Number(row[1]))}] = Number(row[2]);
        for (const auto& [item, quantity] : expected)
            report.answered.rewardUnits += quantity;
        for (const auto& [item, quantity] : stored)
            report.stored.rewardUnits += quantity;
        // An unanswered write may have moved any quantity, so the item checks are skipped. The
        // totals are added before this point and include the family all the same.
        if (leeway.inventory) continue;
        // Looks for items that were never granted or used in the ledger. A row left at zero holds
        // nothing and is ignored.
        for (const auto& [item, quantity] : stored)
            if (quantity != 0 && !expected.count(item))
                report.faults.push_back(who + item.first + " " + std::to_string(item.second) +
                                        " held but never answered");
        // An item without a row counts as 0 held, so a stock used to the last unit matches whether
        // or not its row remains.
        for (const auto& [item, quantity] : expected) {
            const int64_t held = stored.count(item) ? stored[item] : 0;
            if (held != quantity)
                report.faults.push_back(who + item.first + " " + std::to_string(item.second) + ": " +
                                        std::to_string(held) + " held, " + std::to_string(quantity) +
                                        " answered");
        }
    }
    return report;
}

} // namespace Quillane::Testing
