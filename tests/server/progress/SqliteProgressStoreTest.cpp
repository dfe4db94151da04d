/*
 * Exercises the progress store directly on a temporary SQLite file, with no server in between. The
 * fixture creates two accounts and one profile, then each test opens sessions or sequences, closes
 * them and reads the inventory, progress or history back. Time, scoring, reward draw and limits
 * are all passed in by the caller, so results do not depend on the clock or on chance. The
 * recorded draws show when the store asked for rewards and what it passed.
 */
#include "storage/sqlite/SqliteProgressStore.h"
#include "storage/sqlite/SqliteAccountStore.h"
#include "storage/sqlite/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace Quillane::Server;

namespace {

// A fixed time from which the tests count forward or back.
constexpr int64_t NOW = 1798000000;

class SqliteProgressStoreTest : public ::testing::Test {
protected:
    // The process id and the test name keep the files of parallel runs apart. The stores take the
    // database, so it has to be initialised before them.
    SqliteProgressStoreTest()
        : _path(std::filesystem::temp_directory_path() /
                ("quillane-progress-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite")),
          _database(_path.string()), _accounts(_database), _store(_database) {
        _accountId = *_accounts.CreateAccount("famille@example.fr", "hash", true, NOW);
        _otherAccountId = *_accounts.CreateAccount("voisins@example.fr", "hash", true, NOW);
        // The final 4 is the highest number of profiles the account may hold; this one already
        // counts towards it.
        _profileId = *_store.CreateProfile(_accountId, {0, "Léa", 5, 0, 0}, NOW, 4);
    }
    // SQLite may leave -wal and -shm files beside the database; removing a file that is absent is
    // not an error. This body runs before _database is destroyed, so the files are unlinked while
    // open, which POSIX allows.
    ~SqliteProgressStoreTest() override {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(_path.string() + suffix);
    }

    // A draw that records what it was given and returns fixed rewards.
    RewardDraw Draw(std::vector<Reward> rewards) {
        // The rewards are captured by copy, but the draw writes to the fixture and must not
        // outlive it.
        return [this, rewards](const std::set<SkinPiece>& unlocked, int32_t finished) {
            _drawsSeen.push_back({unlocked, finished});
            return rewards;
        };
    }
    // Looks at the mistakes alone, so a score of 0.5 proves that a mistake was stored and counted.
    static float Scorer(LevelKey, int32_t mistakes, int32_t) { return mistakes == 0 ? 1.0f : 0.5f; }
    // Far above any quantity granted here, so the cap plays no part in the expected amounts.
    static constexpr RewardCap ENOUGH{1000};

    // Opens and ends one session 30 after its start. The draw offers one consumable with id 2, so
    // the result has rewards exactly when the store called the draw.
    CloseResult PlayLevel(LevelKey level, bool allowRewards, bool cancelled = false, int64_t at = NOW) {
        uint64_t session = _store.CreateLevelSession(_profileId, level, at, 3600);
        return _store.EndLevelSession(_profileId, session, {cancelled, 30, 30, allowRewards}, at + 30, Scorer,
                                      Draw({{Reward::CONSUMABLE, 2, 1}}), ENOUGH);
    }

    // Returns -1 for a missing row, so that a consumable used down to 0 differs from one never
    // owned.
    int32_t Quantity(const std::string& type, uint32_t id) {
        for (const InventoryItem& item : _store.Inventory(_profileId).items)
            if (item.type == type && item.id == id) return item.quantity;
        return -1;
    }

    // Declaration order is initialisation order: path, database, then the stores that use it.
    // Destruction runs the other way, so the database outlives both stores.
    std::filesystem::path _path;
    SqliteDatabase _database;
    SqliteAccountStore _accounts;
    SqliteProgressStore _store;
    uint32_t _accountId = 0;
    uint32_t _otherAccountId = 0;
    uint32_t _profileId = 0;
    // One entry per draw: the pieces already unlocked and the number of finished levels.
    std::vector<std::pair<std::set<SkinPiece>, int32_t>> _drawsSeen;
};

TEST_F(SqliteProgressStoreTest, ASequenceCloseGrantsItsDrawOnceIncludingACostumePiece) {
    // Opened before the levels, so that they belong to the sequence.
    uint64_t sequence = _store.CreateLevelSequence(_profileId, NOW);
    // Allows rewards on purpose: inside an open sequence even this level must not draw.
    PlayLevel({ELevelType::Memory, 1}, true);
    PlayLevel({ELevelType::Memory, 2}, false);
    PlayLevel({ELevelType::Memory, 3}, false, true);
    EXPECT_TRUE(_drawsSeen.empty()) << "levels of a sequence draw nothing of their own";

    std::vector<Reward> rewards = {{Reward::CONSUMABLE, 5, 3},
                                   {Reward::COLLECTABLE, Reward::STAR, 2},
                                   {Reward::CUSTOMIZATION, 1000302, 1}};
    CloseResult closed =
        _store.CloseLevelSequence(_profileId, sequence, false, NOW + 200, Draw(rewards), ENOUGH);
    EXPECT_EQ(closed.status, CloseStatus::Done);
    EXPECT_EQ(closed.rewards, rewards);
    ASSERT_EQ(_drawsSeen.size(), 1u);
    EXPECT_EQ(_drawsSeen[0].second, 2) << "two levels finished, one cancelled";
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 5), 3);
    EXPECT_EQ(Quantity(Reward::COLLECTABLE, Reward::STAR), 2);
    EXPECT_EQ(Quantity(Reward::CUSTOMIZATION, 1000302), 1);
    // The granted customization 1000302 reads back as the piece {3, 2}.
    EXPECT_EQ(_store.UnlockedPieces(_profileId), (std::set<SkinPiece>{{3, 2}}));

    // A repeated close neither calls the draw nor changes a quantity, so a request sent twice
    // cannot grant twice.
    CloseResult replayed =
        _store.CloseLevelSequence(_profileId, sequence, false, NOW + 300, Draw(rewards), ENOUGH);
    EXPECT_EQ(replayed.status, CloseStatus::AlreadyClosed);
    EXPECT_TRUE(replayed.rewards.empty());
    EXPECT_EQ(_drawsSeen.size(), 1u);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 5), 3);

    // The next sequence's draw knows the piece is owned; stars and fruit add up, a piece stays one.
    uint64_t next = _store.CreateLevelSequence(_profileId, NOW + 400);
    // No level was played in this sequence, so the draw is told 0, yet its rewards are still
    // granted: 3 + 3 fruit and 2 + 2 stars.
    _store.CloseLevelSequence(_profileId, next, false, NOW + 500, Draw(rewards), ENOUGH);
    EXPECT_EQ(_drawsSeen.back().first, (std::set<SkinPiece>{{3, 2}}));
    EXPECT_EQ(_drawsSeen.back().second, 0);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 5), 6);
    EXPECT_EQ(Quantity(Reward::COLLECTABLE, Reward::STAR), 4);
    EXPECT_EQ(Quantity(Reward::CUSTOMIZATION, 1000302), 1);
}

TEST_F(SqliteProgressStoreTest, LevelRewardsOnlyForAFinishedLevelOutsideASequence) {
    struct Case {
        const char* what;
        bool allowRewards;
        bool cancelled;
        bool draws;
    } cases[] = {{"allowed", true, false, true},
                 {"not allowed", false, false, false},
                 {"cancelled", true, true, false}};
    for (const auto& c : cases) {
        // The draws pile up over the cases, so each case compares with the count just before it.
        size_t before = _drawsSeen.size();
        CloseResult result = PlayLevel({ELevelType::Hangman, 1}, c.allowRewards, c.cancelled);
        EXPECT_EQ(result.status, CloseStatus::Done) << c.what;
        EXPECT_EQ(_drawsSeen.size() - before, c.draws ? 1u : 0u) << c.what;
        EXPECT_EQ(result.rewards.empty(), !c.draws) << c.what;
    }
    // A sequence abandoned long ago does not swallow the rewards of a level played alone.
    _store.CreateLevelSequence(_profileId, NOW - 7200);
    // That sequence is still open, but it began 7200 before the level, more than the 3600
    // PlayLevel passes when it creates the session.
    EXPECT_FALSE(PlayLevel({ELevelType::Hangman, 2}, true).rewards.empty());
}

TEST_F(SqliteProgressStoreTest, ResultsKeepTheBestScoreAndEveryPlay) {
    // This play has one mistake and scores 0.5 over 50; the next is clean and scores 1.0 over 30.
    uint64_t first = _store.CreateLevelSession(_profileId, {ELevelType::Decodage, 4}, NOW, 3600);
    EXPECT_EQ(_store.AddMistake(_accountId, first, 1, 3, "la/lo", NOW, 500), MistakeStatus::Kept);
    // Mistakes are checked against the account, so another family cannot add one to this session.
    EXPECT_EQ(_store.AddMistake(_otherAccountId, first, 1, 3, "intrus", NOW, 500), MistakeStatus::NotFound);
    _store.EndLevelSession(_profileId, first, {false, 50, 50, false}, NOW + 50, Scorer, Draw({}), ENOUGH);
    PlayLevel({ELevelType::Decodage, 4}, false, false, NOW + 100);
    PlayLevel({ELevelType::Decodage, 4}, false, true, NOW + 200); // cancelled: no result

    ProfileProgress progress = _store.Progress(_profileId);
    const LevelResult* result = progress.Find({ELevelType::Decodage, 4});
    ASSERT_NE(result, nullptr);
    EXPECT_FLOAT_EQ(result->bestScore, 1.0f);
    EXPECT_FLOAT_EQ(result->lastScore, 1.0f);
    // The cancelled play is left out: two plays, 50 + 30 = 80 in total, and the last score is that
    // of the clean play.
    EXPECT_EQ(result->plays, 2);
    EXPECT_EQ(result->totalSeconds, 80);
    EXPECT_EQ(progress.lastPlayed, (LevelKey{ELevelType::Decodage, 4}));
    std::vector<PlayedLevel> history = _store.History(_profileId);
    ASSERT_EQ(history.size(), 2u);
    // The history runs from newest to oldest, so the first play is at the back.
    EXPECT_FLOAT_EQ(history.back().score, 0.5f) << "the first play had a mistake";
}

TEST_F(SqliteProgressStoreTest, MistakesStopAtTheCapAndSessionsEndOnce) {
    uint64_t session = _store.CreateLevelSession(_profileId, {ELevelType::Memory, 1}, NOW, 3600);
    // The last argument is 2, yet all five calls answer Kept: going past the cap is not reported
    // to the caller.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(_store.AddMistake(_accountId, session, i, i, "x", NOW, 2), MistakeStatus::Kept);
    EXPECT_EQ(_store.AddMistake(_accountId, session + 1, 0, 0, "x", NOW, 2), MistakeStatus::NotFound);
    // The largest unsigned 64-bit id does not fit SQLite's signed integers and must still end as
    // not found.
    EXPECT_EQ(_store.AddMistake(_accountId, ~0ull, 0, 0, "x", NOW, 2), MistakeStatus::NotFound);
    _store.EndLevelSession(_profileId, session, {false, 10, 10, false}, NOW + 10, Scorer, Draw({}), ENOUGH);
    EXPECT_EQ(_store.History(_profileId).front().score, 0.5f);
    // Asks for rewards this time, and is refused all the same because the session has already
    // ended.
    EXPECT_EQ(
        _store.EndLevelSession(_profileId, session, {false, 10, 10, true}, NOW, Scorer, Draw({}), ENOUGH)
            .status,
        CloseStatus::AlreadyClosed);
    // The sibling belongs to the same account, so sharing an account is not enough to end the
    // session.
    uint32_t sibling = *_store.CreateProfile(_accountId, {0, "Tom", 6, 1, 0}, NOW, 4);
    uint64_t hers = _store.CreateLevelSession(_profileId, {ELevelType::Memory, 1}, NOW, 3600);
    EXPECT_EQ(
        _store.EndLevelSession(sibling, hers, {false, 10, 10, true}, NOW, Scorer, Draw({}), ENOUGH).status,
        CloseStatus::NotFound)
        << "a session ends only through its own profile";
}

TEST_F(SqliteProgressStoreTest, ProfilesAreCappedPerAccountAndOwned) {
    // The fixture's profile is the first, so three more reach the limit of 4 and the next call
    // returns no id.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(_store.CreateProfile(_accountId, {0, "Enfant", 4, 0, 0}, NOW, 4));
    EXPECT_FALSE(_store.CreateProfile(_accountId, {0, "Cinquième", 4, 0, 0}, NOW, 4));
    // The limit is counted per account: the neighbours can still add a profile while this account
    // is full.
    EXPECT_TRUE(_store.CreateProfile(_otherAccountId, {0, "Voisin", 4, 0, 0}, NOW, 4));
    EXPECT_EQ(_store.ProfilesOf(_accountId).size(), 4u);
    EXPECT_TRUE(_store.OwnsProfile(_accountId, _profileId));
    EXPECT_FALSE(_store.OwnsProfile(_otherAccountId, _profileId));
}

TEST_F(SqliteProgressStoreTest, ProfileSessionsCloseOnceAndTheLastClosedOneGivesTheDuration) {
    EXPECT_EQ(_store.LastProfileSessionDuration(_profileId), 0);
    uint64_t first = _store.CreateProfileSession(_profileId, "tablette", NOW);
    // An update that does not close can be repeated; it answers Done and leaves the session open.
    EXPECT_EQ(_store.UpdateProfileSession(_profileId, first, false, NOW + 60), CloseStatus::Done);
    EXPECT_EQ(_store.UpdateProfileSession(_profileId, first, true, NOW + 100), CloseStatus::Done);
    EXPECT_EQ(_store.UpdateProfileSession(_profileId, first, true, NOW + 110), CloseStatus::AlreadyClosed);
    uint64_t running = _store.CreateProfileSession(_profileId, "tablette", NOW + 200);
    EXPECT_EQ(_store.UpdateProfileSession(_profileId, running, false, NOW + 900), CloseStatus::Done);
    // The first session ran from NOW to NOW + 100. The refused close at NOW + 110 did not lengthen
    // it, and the later session is ignored because it is still open.
    EXPECT_EQ(_store.LastProfileSessionDuration(_profileId), 100);
    uint32_t sibling = *_store.CreateProfile(_accountId, {0, "Tom", 6, 1, 0}, NOW, 4);
    EXPECT_EQ(_store.UpdateProfileSession(sibling, running, true, NOW + 900), CloseStatus::NotFound);
}

TEST_F(SqliteProgressStoreTest, ConsumablesNeverGoBelowZero) {
    uint64_t sequence = _store.CreateLevelSequence(_profileId, NOW);
    // The stock has to come from a reward, so a sequence without levels is closed to grant two.
    _store.CloseLevelSequence(_profileId, sequence, false, NOW, Draw({{Reward::CONSUMABLE, 1, 2}}), ENOUGH);
    _store.UseConsumable(_profileId, 1, 1);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 1), 1);
    // Using 1000 with one left takes what there is and stops at 0; the row stays, since Quantity
    // would otherwise return -1.
    _store.UseConsumable(_profileId, 1, 1000);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 1), 0);
    _store.UseConsumable(_profileId, 1, 1);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 1), 0);
}

} // namespace
