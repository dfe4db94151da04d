/*
 * Declares a ProgressStore that works on a database it borrows; SqliteStorage combines it with the
 * account and library stores. The reference is the only data member, so what the methods share has
 * to go through that database. The current time, the limits and the scoring and reward rules come
 * in as arguments instead of being held here.
 */
#pragma once

#include "storage/ProgressStore.h"

namespace Quillane::Server {

// A forward declaration is enough because this header only keeps a reference; code that calls into
// the database needs its full header.
class SqliteDatabase;

// The progress tables in the server's SQLite file; the schema is migrated when the store is made.
class SqliteProgressStore : public ProgressStore {
public:
    explicit SqliteProgressStore(SqliteDatabase& database);

    std::optional<uint32_t> CreateProfile(uint32_t accountId, const ProfileRecord& profile, int64_t now,
                                          int32_t maxProfiles) override;
    std::vector<ProfileRecord> ProfilesOf(uint32_t accountId) override;
    // Both ids are uint32_t, so swapped arguments compile without a warning: the account comes
    // first.
    bool OwnsProfile(uint32_t accountId, uint32_t profileId) override;
    void SetLook(uint32_t profileId, const std::vector<WornPiece>& worn,
                 uint32_t avatarCharacterIndex) override;

    uint64_t CreateProfileSession(uint32_t profileId, const std::string& deviceUuid, int64_t now) override;
    CloseStatus UpdateProfileSession(uint32_t profileId, uint64_t sessionId, bool closed,
                                     int64_t now) override;
    int32_t LastProfileSessionDuration(uint32_t profileId) override;

    InventoryRecord Inventory(uint32_t profileId) override;
    std::set<SkinPiece> UnlockedPieces(uint32_t profileId) override;
    void UseConsumable(uint32_t profileId, uint32_t consumable, int32_t used) override;

    ProfileProgress Progress(uint32_t profileId) override;
    std::vector<PlayedLevel> History(uint32_t profileId) override;
    ReadAloneStats ReadAloneStatsOf(uint32_t profileId) override;

    uint64_t CreateLevelSession(uint32_t profileId, LevelKey level, int64_t now,
                                int64_t sequenceWindow) override;
    // Takes the account's id where the neighbouring level calls take a profile's; the types are
    // the same, so the compiler won't catch a mix-up.
    MistakeStatus AddMistake(uint32_t accountId, uint64_t sessionId, uint32_t step, int32_t time,
                             const std::string& description, int64_t now, int32_t maxMistakes) override;
    CloseResult EndLevelSession(uint32_t profileId, uint64_t sessionId, const LevelEnd& end, int64_t now,
                                const LevelScorer& scorer, const RewardDraw& draw, RewardCap cap) override;

    uint64_t CreateLevelSequence(uint32_t profileId, int64_t now) override;
    CloseResult CloseLevelSequence(uint32_t profileId, uint64_t sequenceId, bool cancelled, int64_t now,
                                   const RewardDraw& draw, RewardCap cap) override;

    bool AddAnalyticsEvent(const AnalyticsEvent& event, int64_t dailyBudgetBytes, int64_t now) override;
    int32_t DropAnalyticsBefore(int64_t before, int32_t batch) override;

private:
    // Not owned: the database must outlive this store.
    SqliteDatabase& _database;
};

} // namespace Quillane::Server
