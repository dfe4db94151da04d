/*
 * Drives the SQLite wrapper against a real file, so transactions, locking and the write-ahead log
 * behave as they do in the server. Each test starts from a fresh folder and database, where
 * migration 1 of "test" has already made the items table. The work is handed to Write or Read as a
 * lambda that receives a connection; an exception leaving a Write lambda undoes what that lambda
 * wrote. The assertions then count or read back rows through a separate Read, which shows what was
 * really committed.
 */
#include "storage/sqlite/SqliteDatabase.h"
#include "storage/sqlite/SqliteError.h"
#include "storage/sqlite/SqliteMigrations.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace Quillane::Server;

// The table name is joined into the text because SQLite binds values, not identifiers, so pass
// only names written in the test itself. Step has to come before Int64: the count is a result row
// that must be fetched first.
std::int64_t CountRows(SqliteDatabase& database, const std::string& table) {
    return database.Read([&](SqliteConnection& connection) {
        auto row = connection.Prepare("SELECT COUNT(*) FROM " + table);
        row.Step();
        return row.Int64(0);
    });
}

class SqliteDatabaseTest : public ::testing::Test {
protected:
    // Must stay declared before _database: members are destroyed in reverse order, so the database
    // is gone before its folder is removed.
    Quillane::Testing::TemporaryDirectory _directory;
    SqliteDatabase _database{(_directory / "test.sqlite").string(), 4};

    void SetUp() override {
        // Recorded under the name "test", which the migration test relies on when it applies a
        // longer list to the same name.
        ApplySqliteMigrations(_database, "test",
                              {{1, "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)"}});
    }
};

TEST_F(SqliteDatabaseTest, AnExceptionRollsTheWholeTransactionBack) {
    // The insert has already succeeded when the lambda throws, so there is a row to undo, and the
    // original exception type must still reach the caller.
    EXPECT_THROW(_database.Write([](SqliteConnection& connection) {
        connection.Execute("INSERT INTO items (name) VALUES (?)", "kept?");
        throw std::runtime_error("midway");
    }),
                 std::runtime_error);
    EXPECT_EQ(CountRows(_database, "items"), 0);
    // The connection went back to the pool in a usable state.
    _database.Write(
        [](SqliteConnection& connection) { connection.Execute("INSERT INTO items (name) VALUES ('a')"); });
    EXPECT_EQ(CountRows(_database, "items"), 1);
}

TEST_F(SqliteDatabaseTest, MigrationsRunOnceAndInVersionOrder) {
    const std::vector<SqliteMigration> steps = {
        {2, "INSERT INTO items (name) VALUES ('second')"},
        {1, "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)"},
    };
    ApplySqliteMigrations(_database, "other",
                          {{1, "CREATE TABLE other (x)"}, {2, "INSERT INTO other VALUES (1)"}});
    // The same list a second time must do nothing: running it again would fail on CREATE TABLE, or
    // leave two rows instead of one.
    ApplySqliteMigrations(_database, "other",
                          {{1, "CREATE TABLE other (x)"}, {2, "INSERT INTO other VALUES (1)"}});
    EXPECT_EQ(CountRows(_database, "other"), 1);
    // "test" already has version 1: only version 2 runs.
    ApplySqliteMigrations(_database, "test", steps);
    EXPECT_EQ(CountRows(_database, "items"), 1);
    // Two steps with the same version leave their order undefined, so the list is refused with a
    // logic_error, not an SqliteError.
    EXPECT_THROW(ApplySqliteMigrations(_database, "bad", {{1, "SELECT 1"}, {1, "SELECT 2"}}),
                 std::logic_error);
}

TEST_F(SqliteDatabaseTest, AFailingMigrationLeavesNoTraceAndIsRetriedNextTime) {
    // The first statement is valid and the second is not, so the table exists inside the
    // transaction when the step fails.
    EXPECT_THROW(ApplySqliteMigrations(_database, "broken", {{1, "CREATE TABLE half (x); NOT SQL"}}),
                 SqliteError);
    // Succeeds only if neither the table nor the record of version 1 survived: a leftover table
    // would make this plain CREATE TABLE fail, and a leftover record would hide the missing table
    // until the count below.
    ApplySqliteMigrations(_database, "broken", {{1, "CREATE TABLE half (x)"}});
    EXPECT_EQ(CountRows(_database, "half"), 0);
}

TEST_F(SqliteDatabaseTest, ConcurrentWritersFromManyThreadsLoseNothing) {
    constexpr int threads = 8, perThread = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i)
                _database.Write([&](SqliteConnection& connection) {
                    // Read-then-write in one transaction: BEGIN IMMEDIATE keeps it race-free.
                    auto row = connection.Prepare("SELECT COUNT(*) FROM items");
                    row.Step();
                    const std::int64_t count = row.Int64(0);
                    row.Run();
                    // The id depends on the count just read: after 7 rows the next id is 8. Two
                    // writers seeing the same count would choose the same primary key, and the
                    // second insert would fail.
                    connection.Execute("INSERT INTO items (id, name) VALUES (?, 'n')", count + 1);
                });
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(CountRows(_database, "items"), threads * perThread);
}

TEST_F(SqliteDatabaseTest, AFailingWriteIsUndoneAloneAndTheOthersOfItsGroupCommit) {
    // Writers at once share their transaction; every fourth one breaks the primary key.
    _database.Write([](SqliteConnection& connection) {
        // Row 0 is what the failing writers collide with, and it accounts for the extra 1 in the
        // final row count.
        connection.Execute("INSERT INTO items (id, name) VALUES (0, 'first')");
    });
    constexpr int threads = 16, perThread = 40;
    std::atomic<int> refused{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Gives each insert an id of its own: thread 0 uses 1 to 40, thread 1 uses 41 to
                // 80, up to 640. The only possible key clash is therefore the deliberate one on id
                // 0.
                const int id = t * perThread + i + 1;
                try {
                    _database.Write([&](SqliteConnection& connection) {
                        // Comes before the failing insert so that a refused write has a row of its
                        // own to take back.
                        connection.Execute("INSERT INTO items (id, name) VALUES (?, 'kept')", id);
                        if (id % 4 == 0)
                            connection.Execute("INSERT INTO items (id, name) VALUES (0, 'again')");
                    });
                } catch (const SqliteError& error) {
                    if (error.IsConstraintViolation()) ++refused;
                }
            }
        });
    for (auto& worker : workers)
        worker.join();
    // Of the 640 writes, the 160 whose id is a multiple of 4 are refused; the other 480 and row 0
    // make 481 rows.
    EXPECT_EQ(refused, threads * perThread / 4);
    EXPECT_EQ(CountRows(_database, "items"), 1 + threads * perThread * 3 / 4);
    // The totals alone could hide a swap, so this looks for a refused id that stayed or a row with
    // the wrong name.
    EXPECT_EQ(_database.Read([](SqliteConnection& connection) {
        auto row =
            connection.Prepare("SELECT count(*) FROM items WHERE id > 0 AND (id % 4 = 0 OR name <> 'kept')");
        row.Step();
        return row.Int64(0);
    }),
              0);
}

TEST_F(SqliteDatabaseTest, TheWalStaysBoundedWhileReadersNeverStop) {
    // Readers always in a transaction keep a plain automatic checkpoint from ever letting the log
    // start over: without the restart the log holds every page ever written.
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!done)
                CountRows(_database, "items");
        });
    const std::string blob(40000, 'x');
    for (int i = 0; i < 1200; ++i) // about 50 MiB written through the log
        _database.Write([&](SqliteConnection& connection) {
            connection.Execute("INSERT INTO items (name) VALUES (?)", blob);
            // On odd i this removes the row of the previous round, since round i inserts id i + 1:
            // round 1 deletes id 1. The newest row stays, so the ids keep rising.
            if (i % 2) connection.Execute("DELETE FROM items WHERE id = ?", i);
        });
    // Has to be set before the joins, as the readers loop until they see it.
    done = true;
    for (auto& reader : readers)
        reader.join();
    const auto wal = std::filesystem::path(_database.Path() + "-wal");
    // The limit is 24 MiB, about half of what was written. The size is taken while the database is
    // still open, because SQLite normally deletes the log when the last connection closes.
    EXPECT_LT(std::filesystem::file_size(wal), 24u << 20);
}

TEST_F(SqliteDatabaseTest, ValuesAreBoundNeverSpliced) {
    // Pasted into the statement, this would close the string literal and drop the table; bound, it
    // comes back character for character.
    const std::string hostile = "x'); DROP TABLE items; --";
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute("INSERT INTO items (name) VALUES (?)", hostile);
    });
    const std::string stored = _database.Read([](SqliteConnection& connection) {
        auto row = connection.Prepare("SELECT name FROM items");
        row.Step();
        return row.Text(0);
    });
    EXPECT_EQ(stored, hostile);
}

TEST_F(SqliteDatabaseTest, LargeIdsStayExactAndOversizedOnesAreRefused) {
    // Odd and above 2^62, where doubles are 1024 apart, so a detour through floating point would
    // change it.
    const std::uint64_t big = (1ull << 62) + 987654321;
    _database.Write(
        [&](SqliteConnection& connection) { connection.Execute("INSERT INTO items (id) VALUES (?)", big); });
    const std::uint64_t back = _database.Read([](SqliteConnection& connection) {
        auto row = connection.Prepare("SELECT id FROM items");
        row.Step();
        return row.UInt64(0);
    });
    EXPECT_EQ(back, big);
    EXPECT_THROW(_database.Write([](SqliteConnection& connection) {
        // 2^63 is one more than SQLite's largest signed integer; it must raise an error, not be
        // stored as a negative id.
        connection.Execute("INSERT INTO items (id) VALUES (?)", std::uint64_t{1} << 63);
    }),
                 SqliteError);
}

} // namespace
