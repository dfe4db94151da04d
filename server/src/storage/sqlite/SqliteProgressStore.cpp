/*
 * Keeps what players do: profiles, sessions, inventory, level results, rewards and analytics
 * events. Queries run in one read snapshot; changes run as one unit on the database's writer,
 * where a check and the write that depends on it cannot be split by another request. A level
 * session is opened, collects mistakes and is closed once; the close scores it, updates the
 * level's result and may draw rewards. Sessions attached to a sequence leave the rewards to the
 * sequence's close. Work given to the writer can run twice, so its results are built inside the
 * lambda.
 */
#include "storage/sqlite/SqliteProgressStore.h"

#include "core/RandomId.h"
#include "storage/sqlite/SqliteDatabase.h"
#include "storage/sqlite/SqliteMigrations.h"

namespace Quillane::Server {

namespace {

const std::vector<SqliteMigration>& ProgressMigrations() {
    // Versions already recorded in a file are not run again, so schema changes go into a new
    // version at the end. The profiles table refers to accounts, which this list does not create;
    // it must exist before a profile is inserted. Deleting an account removes its profiles and, by
    // cascade, their sessions, items, results and grants. Analytics events hold plain account and
    // profile ids without a foreign key, so they outlive both.
    static const std::vector<SqliteMigration> migrations = {
        {1, R"sql(
CREATE TABLE profiles (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    age INTEGER NOT NULL,
    base_meta_level INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    avatar_character INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX profiles_by_account ON profiles (account_id);
CREATE TABLE profile_sessions (
    id INTEGER PRIMARY KEY,
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    device_uuid TEXT NOT NULL,
    started_at INTEGER NOT NULL,
    last_seen_at INTEGER NOT NULL,
    closed_at INTEGER
);
CREATE INDEX profile_sessions_by_profile ON profile_sessions (profile_id, started_at);
CREATE TABLE inventory_items (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    item_type TEXT NOT NULL,
    item_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL CHECK (quantity >= 0),
    PRIMARY KEY (profile_id, item_type, item_id)
);
CREATE TABLE worn_customizations (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    target INTEGER NOT NULL,
    costume_set INTEGER NOT NULL,
    PRIMARY KEY (profile_id, target)
);
CREATE TABLE level_sequences (
    id INTEGER PRIMARY KEY,
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    started_at INTEGER NOT NULL,
    closed_at INTEGER,
    cancelled INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX level_sequences_by_profile ON level_sequences (profile_id, started_at);
CREATE TABLE level_sessions (
    id INTEGER PRIMARY KEY,
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    sequence_id INTEGER REFERENCES level_sequences(id) ON DELETE SET NULL,
    level_type INTEGER NOT NULL,
    level_id INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    cancelled INTEGER NOT NULL DEFAULT 0,
    duration INTEGER NOT NULL DEFAULT 0,
    duration_score INTEGER NOT NULL DEFAULT 0,
    score REAL
);
CREATE INDEX level_sessions_by_profile ON level_sessions (profile_id, ended_at);
CREATE INDEX level_sessions_by_sequence ON level_sessions (sequence_id);
CREATE TABLE level_mistakes (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES level_sessions(id) ON DELETE CASCADE,
    step INTEGER NOT NULL,
    time INTEGER NOT NULL,
    description TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX level_mistakes_by_session ON level_mistakes (session_id);
CREATE TABLE level_results (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    level_type INTEGER NOT NULL,
    level_id INTEGER NOT NULL,
    best_score REAL NOT NULL,
    last_score REAL NOT NULL,
    plays INTEGER NOT NULL,
    total_seconds INTEGER NOT NULL,
    last_played INTEGER NOT NULL,
    PRIMARY KEY (profile_id, level_type, level_id)
);
CREATE TABLE analytics_events (
    id INTEGER PRIMARY KEY,
    type TEXT NOT NULL,
    name TEXT NOT NULL,
    account_id INTEGER NOT NULL,
    profile_id INTEGER NOT NULL,
    parameters TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
)sql"},
        {2, R"sql(
CREATE TABLE reward_grants (
    profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
    granted_at INTEGER NOT NULL
);
CREATE INDEX reward_grants_by_profile ON reward_grants (profile_id, granted_at);
)sql"},
        {3, R"sql(
CREATE TABLE analytics_usage (
    sender TEXT NOT NULL,
    day INTEGER NOT NULL,
    bytes INTEGER NOT NULL,
    PRIMARY KEY (sender, day)
);
CREATE INDEX analytics_events_by_time ON analytics_events (created_at);
)sql"},
    };
    return migrations;
}

// Turns a time in seconds into a day number by whole division: 86400 to 172799 is day 1. Writing
// and clearing analytics_usage must use the same divisor.
constexpr int64_t DAY_SECONDS = 24 * 3600;

// Works on the caller's connection and transaction, so on the writer it also sees pieces granted
// earlier in the same transaction. Rows at quantity 0 count as not owned, and ids that
// CustomizationId::Decode turns down are skipped.
std::set<SkinPiece> ReadUnlocked(SqliteConnection& connection, uint32_t profileId) {
    std::set<SkinPiece> pieces;
    auto rows = connection.Prepare("SELECT item_id FROM inventory_items"
                                   " WHERE profile_id = ? AND item_type = 'customization' AND quantity > 0");
    rows.Bind(1, profileId);
    while (rows.Step())
        if (auto piece = CustomizationId::Decode(rows.UInt32(0))) pieces.insert(*piece);
    return pieces;
}

// Adds rewards to the inventory by upsert, so no prior lookup is needed. With 2 of a consumable
// held, a reward of 3 leaves 5; a costume piece rewarded with quantity 3 is stored as 1 and stays
// 1 when won again. It neither checks the cap nor records the grant: GrantWithinCap does both.
void Grant(SqliteConnection& connection, uint32_t profileId, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        // A costume piece is owned or not: its row never counts above one.
        const char* sql = reward.type == Reward::CUSTOMIZATION
                              ? "INSERT INTO inventory_items (profile_id, item_type, item_id, quantity)"
                                " VALUES (?1, ?2, ?3, min(?4, 1)) ON CONFLICT DO UPDATE SET quantity = 1"
                              : "INSERT INTO inventory_items (profile_id, item_type, item_id, quantity)"
                                " VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET quantity = quantity + ?4";
        connection.Prepare(sql).BindAll(profileId, reward.type, reward.id, reward.quantity).Run();
    }
}

// Draws and grants a close's rewards while the profile is within its hourly cap; nothing past it.
std::vector<Reward>
GrantWithinCap(SqliteConnection& connection, uint32_t profileId, int64_t now, RewardCap cap,
               const std::function<std::vector<Reward>(const std::set<SkinPiece>&)>& draw) {
    // Counts a sliding hour, not a clock hour. At now = 10000 grants later than 6400 count, and
    // one made at exactly 6400 has dropped out. With perHour = 5, the fifth grant in the window
    // passes (4 counted) and a sixth gets an empty list.
    auto granted =
        connection.Prepare("SELECT count(*) FROM reward_grants WHERE profile_id = ? AND granted_at > ?");
    granted.BindAll(profileId, now - 3600);
    granted.Step();
    if (granted.Int64(0) >= cap.perHour) return {};
    granted.Run();
    // The draw sees what the profile owns at this point of the transaction, so a grant by an
    // earlier close is already included. It runs on the writer's thread, may be repeated with the
    // write, and must therefore touch nothing but its result.
    std::vector<Reward> rewards = draw(ReadUnlocked(connection, profileId));
    Grant(connection, profileId, rewards);
    // One row stands for one close, whatever the number of rewards, and an empty draw uses up a
    // place in the hour too.
    connection.Execute("INSERT INTO reward_grants (profile_id, granted_at) VALUES (?, ?)", profileId, now);
    return rewards;
}

// Folds one finished play into the level's single row per profile. In the update part, bare column
// names mean the stored values: a best score of 0.8 with a new score of 0.6 keeps 0.8 as best and
// sets 0.6 as last, while 100 total seconds and a play of 40 become 140. Cancelled plays must not
// reach this method, since it counts a play each time.
void RecordResult(SqliteConnection& connection, uint32_t profileId, LevelKey level, float score,
                  int32_t seconds, int64_t now) {
    connection.Execute(
        "INSERT INTO level_results (profile_id, level_type, level_id, best_score, last_score, plays,"
        " total_seconds, last_played) VALUES (?1, ?2, ?3, ?4, ?4, 1, ?5, ?6)"
        " ON CONFLICT DO UPDATE SET best_score = max(best_score, ?4), last_score = ?4,"
        " plays = plays + 1, total_seconds = total_seconds + ?5, last_played = ?6",
        profileId, ToInt(level.type), level.id, static_cast<double>(score), seconds, now);
}

} // namespace

SqliteProgressStore::SqliteProgressStore(SqliteDatabase& database) : _database(database) {
    // Runs before any other method can be called, so the queries below can rely on the newest
    // schema. The module name must stay as it is: under a new one the scripts would run again and
    // fail on existing tables.
    ApplySqliteMigrations(database, "progress", ProgressMigrations());
}

// Counting and inserting in one write keeps two simultaneous requests from both taking the last
// place. With maxProfiles = 4, an account with 3 profiles gets its fourth, and one with 4 gets
// nullopt and no row. An unknown account breaks the foreign key once the insert is reached, and
// the error is thrown to the caller.
std::optional<uint32_t> SqliteProgressStore::CreateProfile(uint32_t accountId, const ProfileRecord& profile,
                                                           int64_t now, int32_t maxProfiles) {
    return _database.Write([&](SqliteConnection& connection) -> std::optional<uint32_t> {
        auto count = connection.Prepare("SELECT count(*) FROM profiles WHERE account_id = ?");
        count.Bind(1, accountId);
        count.Step();
        if (count.Int64(0) >= maxProfiles) return std::nullopt;
        connection.Execute("INSERT INTO profiles (account_id, name, age, base_meta_level, avatar, created_at)"
                           " VALUES (?, ?, ?, ?, ?, ?)",
                           accountId, profile.name, profile.age, profile.baseMetaLevel, profile.avatar, now);
        // The id column is SQLite's rowid, so this is the new profile's id. It must be read before
        // any other insert on this connection.
        return static_cast<uint32_t>(connection.LastInsertId());
    });
}

// Ordered by id to give a stable list; an account without profiles, or an unknown one, gives an
// empty list.
std::vector<ProfileRecord> SqliteProgressStore::ProfilesOf(uint32_t accountId) {
    return _database.Read([&](SqliteConnection& connection) {
        std::vector<ProfileRecord> profiles;
        auto rows = connection.Prepare(
            "SELECT id, name, age, base_meta_level, avatar FROM profiles WHERE account_id = ? ORDER BY id");
        rows.Bind(1, accountId);
        while (rows.Step())
            profiles.push_back({rows.UInt32(0), rows.Text(1), rows.Int32(2), rows.Int32(3), rows.Int32(4)});
        return profiles;
    });
}

// Both ids are part of the search, so a profile that does not exist and one of another account
// give the same false.
bool SqliteProgressStore::OwnsProfile(uint32_t accountId, uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        auto row = connection.Prepare("SELECT 1 FROM profiles WHERE id = ? AND account_id = ?");
        row.BindAll(profileId, accountId);
        return row.Step();
    });
}

// Replaces the whole look: pieces absent from `worn` come off, and an empty list clears them all.
// A target listed twice breaks the primary key; the throw undoes the delete and the avatar change
// too, so the former look stays.
void SqliteProgressStore::SetLook(uint32_t profileId, const std::vector<WornPiece>& worn,
                                  uint32_t avatarCharacterIndex) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute("UPDATE profiles SET avatar_character = ? WHERE id = ?", avatarCharacterIndex,
                           profileId);
        // Must come before the inserts, or a target already dressed would clash with its old row.
        connection.Execute("DELETE FROM worn_customizations WHERE profile_id = ?", profileId);
        for (const WornPiece& piece : worn)
            connection.Execute(
                "INSERT INTO worn_customizations (profile_id, target, costume_set) VALUES (?, ?, ?)",
                profileId, piece.target, piece.set);
    });
}

uint64_t SqliteProgressStore::CreateProfileSession(uint32_t profileId, const std::string& deviceUuid,
                                                   int64_t now) {
    return _database.Write([&](SqliteConnection& connection) {
        // Drawn inside the work, so if the write is repeated the id returned is the one in the
        // committed row. The id is bound explicitly instead of left to SQLite; should it already
        // be taken, the primary key makes the insert throw.
        uint64_t id = NewLargeId();
        connection.Execute(
            "INSERT INTO profile_sessions (id, profile_id, device_uuid, started_at, last_seen_at)"
            " VALUES (?, ?, ?, ?, ?)",
            id, profileId, deviceUuid, now, now);
        return id;
    });
}

CloseStatus SqliteProgressStore::UpdateProfileSession(uint32_t profileId, uint64_t sessionId, bool closed,
                                                      int64_t now) {
    // SQLite integers are signed 64-bit, and a uint64_t can exceed them. An id that could not have
    // been stored is answered without occupying the writer.
    if (!IsStorableId(sessionId)) return CloseStatus::NotFound;
    return _database.Write([&](SqliteConnection& connection) {
        auto row = connection.Prepare(
            "SELECT closed_at IS NOT NULL FROM profile_sessions WHERE id = ? AND profile_id = ?");
        row.BindAll(sessionId, profileId);
        if (!row.Step()) return CloseStatus::NotFound;
        // A closed session is left untouched, so a late or repeated message cannot move its
        // closing time and with it the duration.
        if (row.Bool(0)) return CloseStatus::AlreadyClosed;
        // The CASE has no ELSE and yields NULL when `closed` is false. At now = 500 an ordinary
        // sign of life sets last_seen_at to 500 and leaves the session open; a closing one sets
        // both times to 500.
        connection.Execute(
            "UPDATE profile_sessions SET last_seen_at = ?1, closed_at = CASE WHEN ?2 THEN ?1 END"
            " WHERE id = ?3",
            now, closed, sessionId);
        return CloseStatus::Done;
    });
}

// Measures from start to close: started at 1000 and closed at 1450 gives 450. Without a closed
// session the answer is 0. When two closed in the same second, the rowid settles which one is
// taken.
int32_t SqliteProgressStore::LastProfileSessionDuration(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        // The session that runs now is not the last one played.
        auto row = connection.Prepare("SELECT closed_at - started_at FROM profile_sessions"
                                      " WHERE profile_id = ? AND closed_at IS NOT NULL"
                                      " ORDER BY closed_at DESC, rowid DESC LIMIT 1");
        row.Bind(1, profileId);
        return row.Step() ? row.Int32(0) : 0;
    });
}

// The three queries share one snapshot, so a SetLook that commits between them cannot pair new
// pieces with an old avatar. Used-up items are listed with quantity 0, unlike in ReadUnlocked. For
// an unknown profile both lists are empty and the avatar index keeps the record's default.
InventoryRecord SqliteProgressStore::Inventory(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        InventoryRecord record;
        auto items = connection.Prepare("SELECT item_type, item_id, quantity FROM inventory_items"
                                        " WHERE profile_id = ? ORDER BY item_type, item_id");
        items.Bind(1, profileId);
        while (items.Step())
            record.items.push_back({items.Text(0), items.UInt32(1), items.Int32(2)});
        auto worn = connection.Prepare(
            "SELECT target, costume_set FROM worn_customizations WHERE profile_id = ? ORDER BY target");
        worn.Bind(1, profileId);
        while (worn.Step())
            record.worn.push_back({worn.Int32(0), worn.Int32(1)});
        auto avatar = connection.Prepare("SELECT avatar_character FROM profiles WHERE id = ?");
        avatar.Bind(1, profileId);
        if (avatar.Step()) record.avatarCharacterIndex = avatar.UInt32(0);
        return record;
    });
}

std::set<SkinPiece> SqliteProgressStore::UnlockedPieces(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) { return ReadUnlocked(connection, profileId); });
}

// Using 7 of 5 leaves 0, which also keeps the table's CHECK on quantity satisfied. An item the
// profile has no row for changes nothing and raises no error.
void SqliteProgressStore::UseConsumable(uint32_t profileId, uint32_t consumable, int32_t used) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute("UPDATE inventory_items SET quantity = max(0, quantity - ?)"
                           " WHERE profile_id = ? AND item_type = 'consumable' AND item_id = ?",
                           used, profileId, consumable);
    });
}

// Gathers the base level, the results and the last level played from one snapshot. The results'
// primary key matches the map's key, so no row overwrites another. An unknown profile gives the
// defaults and an empty map.
ProfileProgress SqliteProgressStore::Progress(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        ProfileProgress progress;
        auto profile = connection.Prepare("SELECT base_meta_level FROM profiles WHERE id = ?");
        profile.Bind(1, profileId);
        if (profile.Step()) progress.baseMetaLevel = profile.Int32(0);
        auto results =
            connection.Prepare("SELECT level_type, level_id, best_score, last_score, plays, total_seconds,"
                               " last_played FROM level_results WHERE profile_id = ?");
        results.Bind(1, profileId);
        while (results.Step())
            progress.results[{static_cast<ELevelType>(results.Int32(0)), results.Int32(1)}] = {
                static_cast<float>(results.Double(2)), static_cast<float>(results.Double(3)),
                results.Int32(4), results.Int32(5), results.Int64(6)};
        // Taken from the sessions, where cancelled plays can be told apart; lastPlayed is left
        // unset when no play was finished. The rowid keeps the choice the same when two ended in
        // the same second.
        auto last = connection.Prepare("SELECT level_type, level_id FROM level_sessions"
                                       " WHERE profile_id = ? AND ended_at IS NOT NULL AND cancelled = 0"
                                       " ORDER BY ended_at DESC, rowid DESC LIMIT 1");
        last.Bind(1, profileId);
        if (last.Step())
            progress.lastPlayed = LevelKey{static_cast<ELevelType>(last.Int32(0)), last.Int32(1)};
        return progress;
    });
}

// Lists finished plays, newest first, one entry per session, so a level played three times appears
// three times. EndLevelSession writes a score on the sessions selected here; open and cancelled
// ones, whose score is NULL, are filtered out.
std::vector<PlayedLevel> SqliteProgressStore::History(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        std::vector<PlayedLevel> history;
        auto rows =
            connection.Prepare("SELECT level_type, level_id, score, duration, ended_at FROM level_sessions"
                               " WHERE profile_id = ? AND ended_at IS NOT NULL AND cancelled = 0"
                               " ORDER BY ended_at DESC");
        rows.Bind(1, profileId);
        while (rows.Step())
            history.push_back({{static_cast<ELevelType>(rows.Int32(0)), rows.Int32(1)},
                               static_cast<float>(rows.Double(2)),
                               rows.Int32(3),
                               rows.Int64(4)});
        return history;
    });
}

ReadAloneStats SqliteProgressStore::ReadAloneStatsOf(uint32_t profileId) {
    return _database.Read([&](SqliteConnection& connection) {
        auto row = connection.Prepare("SELECT count(*), coalesce(max(ended_at), 0) FROM level_sessions"
                                      " WHERE profile_id = ? AND level_type = ? AND ended_at IS NOT NULL"
                                      " AND cancelled = 0");
        row.BindAll(profileId, ToInt(ELevelType::ReadAlone));
        // An aggregate without GROUP BY returns one row even when nothing matches, so the result
        // needs no check. max() is NULL then, and coalesce turns it into 0: no plays gives a count
        // of 0 and a time of 0.
        row.Step();
        return ReadAloneStats{row.Int32(0), row.Int64(1)};
    });
}

// Attaches the session to the profile's newest open sequence, if it started within the window. At
// now = 10000 with a window of 3600, a sequence started at 6400 still counts and one from 6399
// does not; without a match sequence_id is NULL. This choice decides later whether rewards come
// from EndLevelSession or CloseLevelSequence.
uint64_t SqliteProgressStore::CreateLevelSession(uint32_t profileId, LevelKey level, int64_t now,
                                                 int64_t sequenceWindow) {
    return _database.Write([&](SqliteConnection& connection) {
        uint64_t id = NewLargeId();
        connection.Execute(
            "INSERT INTO level_sessions (id, profile_id, sequence_id, level_type, level_id, started_at)"
            " VALUES (?1, ?2, (SELECT id FROM level_sequences WHERE profile_id = ?2 AND closed_at IS NULL"
            " AND started_at >= ?5 ORDER BY started_at DESC, rowid DESC LIMIT 1), ?3, ?4, ?6)",
            id, profileId, ToInt(level.type), level.id, now - sequenceWindow, now);
        return id;
    });
}

// The join to profiles ties the session to the account, so a session of another account is
// reported as not found. The count and the insert share one write, which keeps simultaneous
// mistakes from passing the limit together.
MistakeStatus SqliteProgressStore::AddMistake(uint32_t accountId, uint64_t sessionId, uint32_t step,
                                              int32_t time, const std::string& description, int64_t now,
                                              int32_t maxMistakes) {
    if (!IsStorableId(sessionId)) return MistakeStatus::NotFound;
    return _database.Write([&](SqliteConnection& connection) {
        auto row = connection.Prepare(
            "SELECT (SELECT count(*) FROM level_mistakes m WHERE m.session_id = s.id), s.ended_at IS NOT NULL"
            " FROM level_sessions s JOIN profiles p ON p.id = s.profile_id WHERE s.id = ? AND p.account_id = "
            "?");
        row.BindAll(sessionId, accountId);
        if (!row.Step()) return MistakeStatus::NotFound;
        if (row.Bool(1)) return MistakeStatus::SessionClosed;
        // Past the limit the mistake is dropped but the answer is the same as for a stored one.
        // With maxMistakes = 50 the fifty-first adds no row, so the scorer is handed at most 50 if
        // the limit stays the same.
        if (row.Int64(0) >= maxMistakes) return MistakeStatus::Kept;
        row.Run();
        connection.Execute("INSERT INTO level_mistakes (session_id, step, time, description, created_at)"
                           " VALUES (?, ?, ?, ?, ?)",
                           sessionId, step, time, description, now);
        return MistakeStatus::Kept;
    });
}

// Closes a session once: checks, score, result and rewards commit together or not at all. An id
// that is unknown or belongs to another profile gives a default CloseResult. The scorer and the
// draw are called on the writer's thread while the caller waits in Write, and both may be called
// again if the write is repeated.
CloseResult SqliteProgressStore::EndLevelSession(uint32_t profileId, uint64_t sessionId,
                                                 const LevelEnd& claimed, int64_t now,
                                                 const LevelScorer& scorer, const RewardDraw& draw,
                                                 RewardCap cap) {
    if (!IsStorableId(sessionId)) return {};
    return _database.Write([&](SqliteConnection& connection) {
        auto row = connection.Prepare(
            "SELECT level_type, level_id, ended_at IS NOT NULL, sequence_id IS NOT NULL,"
            " (SELECT count(*) FROM level_mistakes m WHERE m.session_id = s.id), started_at"
            " FROM level_sessions s WHERE id = ? AND profile_id = ?");
        row.BindAll(sessionId, profileId);
        if (!row.Step()) return CloseResult{};
        // Stops a repeated close before it can count the play twice or draw a second set of
        // rewards.
        if (row.Bool(2)) return CloseResult{CloseStatus::AlreadyClosed, {}};
        const LevelKey level{static_cast<ELevelType>(row.Int32(0)), row.Int32(1)};
        const bool inSequence = row.Bool(3);
        const int32_t mistakes = row.Int32(4);
        // The claimed end is passed through Within with the time since the start: started at 1000
        // and closed at 1090 gives 90. From here on use `end`, not `claimed`.
        const LevelEnd end = claimed.Within(now - row.Int64(5));
        // The needed columns are copied to locals above, because they can no longer be read once
        // the statement moves on.
        row.Run();

        CloseResult result{CloseStatus::Done, {}};
        // A cancelled play keeps its durations but gets no score, so Progress, History and the
        // read-alone count pass over it. It leaves the level's result and the hourly cap alone.
        if (end.cancelled) {
            connection.Execute("UPDATE level_sessions SET ended_at = ?, cancelled = 1, duration = ?,"
                               " duration_score = ? WHERE id = ?",
                               now, end.duration, end.durationScore, sessionId);
            return result;
        }
        float score = scorer(level, mistakes, end.durationScore);
        connection.Execute(
            "UPDATE level_sessions SET ended_at = ?, duration = ?, duration_score = ?, score = ?"
            " WHERE id = ?",
            now, end.duration, end.durationScore, static_cast<double>(score), sessionId);
        RecordResult(connection, profileId, level, score, end.duration, now);
        // A session in a sequence is paid for by CloseLevelSequence; drawing here as well would
        // reward it twice. A session on its own is drawn for as one finished level.
        if (end.allowRewards && !inSequence)
            result.rewards =
                GrantWithinCap(connection, profileId, now, cap,
                               [&](const std::set<SkinPiece>& unlocked) { return draw(unlocked, 1); });
        return result;
    });
}

// Earlier sequences still open are not closed here; CreateLevelSession picks the newest, so later
// sessions join this one.
uint64_t SqliteProgressStore::CreateLevelSequence(uint32_t profileId, int64_t now) {
    return _database.Write([&](SqliteConnection& connection) {
        uint64_t id = NewLargeId();
        connection.Execute("INSERT INTO level_sequences (id, profile_id, started_at) VALUES (?, ?, ?)", id,
                           profileId, now);
        return id;
    });
}

// Rewards the sequence as a whole, passing the draw the number of sessions that ended without
// being cancelled: of 5 sessions with 1 cancelled and 1 still open, 3 count. The whole sequence
// takes one place in the hourly cap. Marking it closed in the same write means a second call finds
// it closed and draws nothing.
CloseResult SqliteProgressStore::CloseLevelSequence(uint32_t profileId, uint64_t sequenceId, bool cancelled,
                                                    int64_t now, const RewardDraw& draw, RewardCap cap) {
    if (!IsStorableId(sequenceId)) return {};
    return _database.Write([&](SqliteConnection& connection) {
        auto row = connection.Prepare(
            "SELECT closed_at IS NOT NULL, (SELECT count(*) FROM level_sessions s WHERE s.sequence_id = q.id"
            " AND s.ended_at IS NOT NULL AND s.cancelled = 0) FROM level_sequences q WHERE id = ? AND "
            "profile_id = ?");
        row.BindAll(sequenceId, profileId);
        if (!row.Step()) return CloseResult{};
        if (row.Bool(0)) return CloseResult{CloseStatus::AlreadyClosed, {}};
        const int32_t finished = row.Int32(1);
        row.Run();
        connection.Execute("UPDATE level_sequences SET closed_at = ?, cancelled = ? WHERE id = ?", now,
                           cancelled, sequenceId);
        CloseResult result{CloseStatus::Done, {}};
        if (!cancelled)
            result.rewards =
                GrantWithinCap(connection, profileId, now, cap,
                               [&](const std::set<SkinPiece>& unlocked) { return draw(unlocked, finished); });
        return result;
    });
}

bool SqliteProgressStore::AddAnalyticsEvent(const AnalyticsEvent& event, int64_t dailyBudgetBytes,
                                            int64_t now) {
    // The limit in the upsert below guards an update but not the first insert of a day. Without
    // this line, an event of 1200 bytes would pass a budget of 1000 whenever it came first.
    if (event.Bytes() > dailyBudgetBytes) return false;
    return _database.Write([&](SqliteConnection& connection) {
        // The day's count grows only while it stays within the budget.
        if (connection.Execute("INSERT INTO analytics_usage (sender, day, bytes) VALUES (?1, ?2, ?3)"
                               " ON CONFLICT (sender, day) DO UPDATE SET bytes = bytes + excluded.bytes"
                               " WHERE bytes + excluded.bytes <= ?4",
                               event.sender, now / DAY_SECONDS, event.Bytes(), dailyBudgetBytes) == 0)
            return false;
        // Reached once the bytes are counted: with 900 of 1000 used, an event of 100 passes and
        // one of 150 changes no row and is refused. Count and event share the write, so a failed
        // insert gives the bytes back.
        connection.Execute(
            "INSERT INTO analytics_events (type, name, account_id, profile_id, parameters, created_at)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            event.type, event.name, event.accountId, event.profileId, event.parametersJson, now);
        return true;
    });
}

// Removes the oldest events first, at most `batch` in a call, to keep a single write short. The
// return value counts events and not usage rows; a result below `batch` means no older ones were
// left.
int32_t SqliteProgressStore::DropAnalyticsBefore(int64_t before, int32_t batch) {
    return _database.Write([&](SqliteConnection& connection) {
        const int dropped =
            connection.Execute("DELETE FROM analytics_events WHERE id IN (SELECT id FROM"
                               " analytics_events WHERE created_at < ? ORDER BY created_at LIMIT ?)",
                               before, batch);
        // Drops whole days before the one that holds `before`: 200000 falls in day 2, so days 0
        // and 1 go and day 2 keeps its count. This delete is not limited by `batch`.
        connection.Execute("DELETE FROM analytics_usage WHERE day < ?", before / DAY_SECONDS);
        return dropped;
    });
}

} // namespace Quillane::Server
