#pragma once

#include "domain/CustomizationId.h"
#include "domain/LevelKey.h"
#include "domain/PlayedLevel.h"
#include "domain/ProfileProgress.h"
#include "domain/Reward.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quillane::Server {

struct ProfileRecord {
    uint32_t id = 0;
    std::string name;
    int32_t age = 0;
    int32_t baseMetaLevel = 0;
    int32_t avatar = 0;
};

struct InventoryItem {
    std::string type; // Reward::CONSUMABLE, COLLECTABLE or CUSTOMIZATION
    uint32_t id = 0;
    int32_t quantity = 0;
};

// A worn piece: the costume set on one body slot.
struct WornPiece {
    int32_t target = 0;
    int32_t set = 0;
};

struct InventoryRecord {
    std::vector<InventoryItem> items;
    std::vector<WornPiece> worn;
    uint32_t avatarCharacterIndex = 0;
};

struct ReadAloneStats {
    int32_t sessions = 0;
    int64_t lastEndedAt = 0; // 0 when none
};

// Done: closed now (or, for a keep-alive, updated).
enum class CloseStatus { Done, NotFound, AlreadyClosed };

// Kept: stored, or dropped past the level's cap (not refused).
enum class MistakeStatus { Kept, NotFound, SessionClosed };

struct CloseResult {
    CloseStatus status = CloseStatus::NotFound;
    std::vector<Reward> rewards;
};

struct LevelEnd {
    bool cancelled = false;
    int32_t duration = 0;      // seconds, already bounded
    int32_t durationScore = 0; // seconds the score is computed from
    bool allowRewards = false;

    // The times the game claims, never longer than the session has existed on the server's clock.
    LevelEnd Within(int64_t elapsedSeconds) const {
        const int64_t elapsed = elapsedSeconds < 0 ? 0 : elapsedSeconds;
        LevelEnd capped = *this;
        capped.duration = static_cast<int32_t>(std::min<int64_t>(duration, elapsed));
        capped.durationScore = static_cast<int32_t>(std::min<int64_t>(durationScore, elapsed));
        return capped;
    }
};

// How many closes (levels alone and sequences) may grant rewards to one profile within an hour;
// closes past it are recorded and grant nothing.
struct RewardCap {
    int32_t perHour = 0;
};

// One analytics event as stored; `sender` is who its daily budget is counted against (the account,
// or a guest's address).
struct AnalyticsEvent {
    std::string type;
    std::string name;
    uint32_t accountId = 0;
    uint32_t profileId = 0;
    std::string parametersJson;
    std::string sender;

    int64_t Bytes() const { return static_cast<int64_t>(type.size() + name.size() + parametersJson.size()); }
};

// Draws the rewards of a close from the pieces the profile owns and the levels finished; called
// inside the close's transaction so that what it returns is granted exactly once.
using RewardDraw =
    std::function<std::vector<Reward>(const std::set<SkinPiece>& unlocked, int32_t finishedLevels)>;
// Computes a finished level's score from its mistakes and its time.
using LevelScorer = std::function<float(LevelKey level, int32_t mistakes, int32_t seconds)>;

// Profiles and everything a child's play leaves: sessions, results, inventory, worn costume,
// sequences, mistakes and analytics. Every operation that takes an account id touches only that
// account's rows: a wrong account reads as "not found". Times are unix seconds.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    // nullopt when the account already has maxProfiles profiles.
    virtual std::optional<uint32_t> CreateProfile(uint32_t accountId, const ProfileRecord& profile,
                                                  int64_t now, int32_t maxProfiles) = 0;
    virtual std::vector<ProfileRecord> ProfilesOf(uint32_t accountId) = 0;
    virtual bool OwnsProfile(uint32_t accountId, uint32_t profileId) = 0;
    virtual void SetLook(uint32_t profileId, const std::vector<WornPiece>& worn,
                         uint32_t avatarCharacterIndex) = 0;

    virtual uint64_t CreateProfileSession(uint32_t profileId, const std::string& deviceUuid, int64_t now) = 0;
    virtual CloseStatus UpdateProfileSession(uint32_t profileId, uint64_t sessionId, bool closed,
                                             int64_t now) = 0;
    // Seconds of the last closed session; 0 before the first.
    virtual int32_t LastProfileSessionDuration(uint32_t profileId) = 0;

    virtual InventoryRecord Inventory(uint32_t profileId) = 0;
    virtual std::set<SkinPiece> UnlockedPieces(uint32_t profileId) = 0;
    // Lowers a count by `used` (positive), never below zero.
    virtual void UseConsumable(uint32_t profileId, uint32_t consumable, int32_t used) = 0;

    virtual ProfileProgress Progress(uint32_t profileId) = 0;
    virtual std::vector<PlayedLevel> History(uint32_t profileId) = 0;
    virtual ReadAloneStats ReadAloneStatsOf(uint32_t profileId) = 0;

    // A level started while a sequence of the profile opened within `sequenceWindow` seconds is open
    // belongs to that sequence.
    virtual uint64_t CreateLevelSession(uint32_t profileId, LevelKey level, int64_t now,
                                        int64_t sequenceWindow) = 0;
    // NotFound when the session is not the account's, SessionClosed once it ended; a session
    // already holding maxMistakes mistakes keeps no more (the report is dropped, not refused).
    virtual MistakeStatus AddMistake(uint32_t accountId, uint64_t sessionId, uint32_t step, int32_t time,
                                     const std::string& description, int64_t now, int32_t maxMistakes) = 0;
    // Ends an open session once, its times bounded by how long it has existed (LevelEnd::Within):
    // records its score in the profile's results and, when it is not cancelled, allows rewards,
    // belongs to no sequence and the profile is within `cap`, grants `draw`'s rewards.
    virtual CloseResult EndLevelSession(uint32_t profileId, uint64_t sessionId, const LevelEnd& end,
                                        int64_t now, const LevelScorer& scorer, const RewardDraw& draw,
                                        RewardCap cap) = 0;

    virtual uint64_t CreateLevelSequence(uint32_t profileId, int64_t now) = 0;
    // Closes an open sequence once; a sequence that is not cancelled grants `draw`'s rewards while
    // the profile is within `cap`.
    virtual CloseResult CloseLevelSequence(uint32_t profileId, uint64_t sequenceId, bool cancelled,
                                           int64_t now, const RewardDraw& draw, RewardCap cap) = 0;

    // Stores the event unless its sender would pass `dailyBudgetBytes` today (days of the server's
    // clock, in UTC): false then, and nothing is stored.
    virtual bool AddAnalyticsEvent(const AnalyticsEvent& event, int64_t dailyBudgetBytes, int64_t now) = 0;
    // Drops up to `batch` of the events stored before `before` (oldest first), with the day counts
    // older than that; returns how many events went.
    virtual int32_t DropAnalyticsBefore(int64_t before, int32_t batch) = 0;
};

} // namespace Quillane::Server
