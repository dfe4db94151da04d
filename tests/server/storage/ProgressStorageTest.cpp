#include "StorageTest.h"

#include <limits>

using namespace Quillane::Server;

namespace Quillane::Testing {
namespace {

// In seconds, like the timestamps. CreateLevelSession takes it as the age beyond which an open
// sequence no longer gathers new levels.
constexpr int64_t HOUR = 3600;
const LevelKey MEMORY_1{ELevelType::Memory, 1};
const LevelKey MEMORY_2{ELevelType::Memory, 2};
const LevelKey READ_ALONE_4{ELevelType::ReadAlone, 4};

class ProgressStorageTest : public StorageTest {
protected:
    // The second account starts without a profile. It serves to check that what belongs to one
    // family is refused to another.
    ProgressStorageTest() {
        _account = NewAccount("famille@example.fr");
        _otherAccount = NewAccount("voisins@example.fr");
        _profile = *Progress().CreateProfile(_account, {0, "Léa", 5, 2, 3}, NOW, 4);
    }

    // The score falls with both mistakes and seconds, so a wrong count or a wrong duration changes
    // it. Two mistakes in 25 s give 1/3 - 0.0025, about 0.3308, and none in 10 s give 0.999. The
    // level plays no part.
    static float Scorer(LevelKey, int32_t mistakes, int32_t seconds) {
        return 1.0f / static_cast<float>(1 + mistakes) - static_cast<float>(seconds) / 10000.0f;
    }

    // A draw that records what it was offered and returns fixed rewards.
    RewardDraw Draw(std::vector<Reward> rewards) {
        // The rewards are copied into the function, but `this` is captured as a pointer, so the
        // draw must not be called after the fixture is gone.
        return [this, rewards](const std::set<SkinPiece>& unlocked, int32_t finished) {
            _draws.push_back({unlocked, finished});
            return rewards;
        };
    }

    // The report claims 30 seconds in all and 25 for the score. The two differ on purpose, so a
    // test can tell which one ended up in the history and which in the score. `at` should be at
    // least 30 seconds after the session's start, or the store shortens the times.
    CloseResult End(uint64_t session, bool allowRewards, bool cancelled = false, int64_t at = NOW + 60,
                    std::vector<Reward> rewards = {{Reward::CONSUMABLE, 2, 1}}) {
        return Progress().EndLevelSession(_profile, session, {cancelled, 30, 25, allowRewards}, at, Scorer,
                                          Draw(std::move(rewards)), ENOUGH);
    }

    // An item that is absent and one used up both read as 0, so tests need not care whether the
    // store keeps an empty row.
    int32_t Quantity(const std::string& type, uint32_t id) {
        for (const InventoryItem& item : Progress().Inventory(_profile).items)
            if (item.type == type && item.id == id) return item.quantity;
        return 0;
    }

    uint32_t _account = 0;
    uint32_t _otherAccount = 0;
    uint32_t _profile = 0;
    // One entry per draw: the pieces already owned at that moment, then the number of levels
    // finished.
    std::vector<std::pair<std::set<SkinPiece>, int32_t>> _draws;
};
QUILLANE_STORAGE_SUITE(ProgressStorageTest);

TEST_P(ProgressStorageTest, ProfilesBelongToTheirAccountUpToTheCap) {
    for (const char* name : {"Tom", "Zoé", "Inès"})
        EXPECT_TRUE(Progress().CreateProfile(_account, {0, name, 4, 0, 1}, NOW, 4)) << name;
    // Léa comes from the fixture and the loop added three, so this would be the fifth. The cap
    // counts per account, which is why the neighbours can still create one.
    EXPECT_FALSE(Progress().CreateProfile(_account, {0, "Cinquième", 4, 0, 1}, NOW, 4)) << "four at most";
    EXPECT_TRUE(Progress().CreateProfile(_otherAccount, {0, "Paul", 6, 1, 2}, NOW, 4));

    const auto profiles = Progress().ProfilesOf(_account);
    ASSERT_EQ(profiles.size(), 4u);
    EXPECT_EQ(profiles[0].id, _profile);
    EXPECT_EQ(profiles[0].name, "Léa");
    EXPECT_EQ(profiles[0].age, 5);
    EXPECT_EQ(profiles[0].baseMetaLevel, 2);
    EXPECT_EQ(profiles[0].avatar, 3);
    EXPECT_EQ(profiles[3].name, "Inès");
    EXPECT_TRUE(Progress().OwnsProfile(_account, _profile));
    EXPECT_FALSE(Progress().OwnsProfile(_otherAccount, _profile));
    EXPECT_EQ(Progress().Progress(_profile).baseMetaLevel, 2);
}

TEST_P(ProgressStorageTest, TheLookReplacesTheWornPiecesAndTheAvatar) {
    // Each pair is a target and the set worn there. The second call drops target 1, changes target
    // 2 from set 5 to set 6 and adds target 4: pieces that are not named again come off.
    Progress().SetLook(_profile, {{1, 3}, {2, 5}}, 2);
    Progress().SetLook(_profile, {{2, 6}, {4, 1}}, 3);
    const InventoryRecord inventory = Progress().Inventory(_profile);
    ASSERT_EQ(inventory.worn.size(), 2u);
    EXPECT_EQ(inventory.worn[0].target, 2);
    EXPECT_EQ(inventory.worn[0].set, 6);
    EXPECT_EQ(inventory.worn[1].target, 4);
    EXPECT_EQ(inventory.avatarCharacterIndex, 3u);
}

TEST_P(ProgressStorageTest, ProfileSessionsCloseOnceAndTheLastClosedOneGivesTheDuration) {
    EXPECT_EQ(Progress().LastProfileSessionDuration(_profile), 0);
    // The second session starts after the first but stays open throughout, so a store that took
    // the latest session instead of the latest closed one would give another duration.
    const uint64_t first = Progress().CreateProfileSession(_profile, "device", NOW);
    const uint64_t second = Progress().CreateProfileSession(_profile, "device", NOW + 1000);
    const struct {
        uint64_t session;
        bool closed;
        int64_t at;
        CloseStatus expected;
    } steps[] = {
        {first, false, NOW + 100, CloseStatus::Done},
        {first, true, NOW + 300, CloseStatus::Done},
        {first, true, NOW + 400, CloseStatus::AlreadyClosed},
        {second, false, NOW + 1100, CloseStatus::Done},
        {second + 1, true, NOW, CloseStatus::NotFound},
        {std::numeric_limits<uint64_t>::max(), true, NOW, CloseStatus::NotFound},
    };
    // The order of the steps matters: the first session is touched while open, closed at NOW +
    // 300, then closed again in vain. The largest 64-bit id does not fit a signed integer and must
    // be answered as unknown, not as an error.
    for (const auto& step : steps)
        EXPECT_EQ(Progress().UpdateProfileSession(_profile, step.session, step.closed, step.at),
                  step.expected);
    EXPECT_EQ(Progress().UpdateProfileSession(_profile + 1, second, true, NOW), CloseStatus::NotFound)
        << "another profile's session";
    // 300 runs from the start to the first close. The refused close at NOW + 400 must not stretch
    // it.
    EXPECT_EQ(Progress().LastProfileSessionDuration(_profile), 300) << "the open session does not count";
}

TEST_P(ProgressStorageTest, ALevelEndsOnceWithItsScoreResultsAndRewards) {
    const uint64_t session = Progress().CreateLevelSession(_profile, MEMORY_1, NOW, HOUR);
    // A double holds whole numbers exactly up to 2^53, so larger ids reveal any step that passes
    // them through one.
    EXPECT_GT(session, uint64_t{1} << 53) << "ids above 2^53 come back exact";
    // Mistakes are reported under the account, whereas the level is ended under the profile. The
    // store has to link the session to its owner, and the other account gets the same answer as
    // for a session that does not exist.
    EXPECT_EQ(Progress().AddMistake(_account, session, 2, 11, "b pour d", NOW + 10, 50), MistakeStatus::Kept);
    EXPECT_EQ(Progress().AddMistake(_account, session, 4, 19, "p pour q", NOW + 20, 50), MistakeStatus::Kept);
    EXPECT_EQ(Progress().AddMistake(_otherAccount, session, 1, 1, "intrus", NOW + 20, 50),
              MistakeStatus::NotFound);

    const CloseResult closed = End(session, true);
    EXPECT_EQ(closed.status, CloseStatus::Done);
    EXPECT_EQ(closed.rewards, (std::vector<Reward>{{Reward::CONSUMABLE, 2, 1}}));
    // A repeated end must be recognised before the draw. Otherwise the second call would grant
    // again, and both the quantity and the number of draws below would be 2.
    EXPECT_EQ(End(session, true).status, CloseStatus::AlreadyClosed);
    EXPECT_EQ(End(session + 1, true).status, CloseStatus::NotFound);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 2), 1) << "granted once";
    ASSERT_EQ(_draws.size(), 1u);
    // Outside a sequence the level just ended counts as the one finished level.
    EXPECT_EQ(_draws[0].second, 1);

    const ProfileProgress progress = Progress().Progress(_profile);
    const LevelResult* result = progress.Find(MEMORY_1);
    ASSERT_NE(result, nullptr);
    EXPECT_FLOAT_EQ(result->lastScore, Scorer(MEMORY_1, 2, 25)) << "two mistakes, scored on 25 s";
    EXPECT_EQ(result->plays, 1);
    // The total takes the 30 seconds played, while the score above uses the 25.
    EXPECT_EQ(result->totalSeconds, 30);
    EXPECT_EQ(result->lastPlayed, NOW + 60);
    ASSERT_TRUE(progress.lastPlayed);
    EXPECT_EQ(*progress.lastPlayed, MEMORY_1);

    const auto history = Progress().History(_profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].seconds, 30);
    EXPECT_EQ(history[0].endedAt, NOW + 60);
}

TEST_P(ProgressStorageTest, ResultsKeepTheBestScoreAndCountEveryFinishedPlay) {
    const struct {
        LevelKey level;
        int mistakes;
        bool cancelled;
    } plays[] = {{MEMORY_1, 0, false},
                 {MEMORY_1, 3, false},
                 {MEMORY_1, 0, true},
                 {READ_ALONE_4, 1, false},
                 {READ_ALONE_4, 0, true}};
    int64_t at = NOW;
    for (const auto& play : plays) {
        const uint64_t session = Progress().CreateLevelSession(_profile, play.level, at, HOUR);
        for (int m = 0; m < play.mistakes; ++m)
            Progress().AddMistake(_account, session, 1, m, "erreur", at, 50);
        // `at` moves forward before the call, so the plays end at NOW + 100, 200, 300, 400 and
        // 500, each 100 seconds after its start and well beyond the 30 claimed.
        End(session, false, play.cancelled, at += 100);
    }
    const ProfileProgress progress = Progress().Progress(_profile);
    const LevelResult* memory = progress.Find(MEMORY_1);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->plays, 2) << "a cancelled play records nothing";
    // The flawless play comes first with 0.9975 and the one with three mistakes second with
    // 0.2475, so best and last must be kept apart. The cancelled play would have scored as well as
    // the best.
    EXPECT_FLOAT_EQ(memory->bestScore, Scorer(MEMORY_1, 0, 25));
    EXPECT_FLOAT_EQ(memory->lastScore, Scorer(MEMORY_1, 3, 25));
    EXPECT_EQ(memory->totalSeconds, 60);
    EXPECT_EQ(progress.Find(MEMORY_2), nullptr);
    ASSERT_TRUE(progress.lastPlayed);
    EXPECT_EQ(*progress.lastPlayed, READ_ALONE_4) << "the last finished play, not the cancelled one after it";
    EXPECT_EQ(Progress().History(_profile).size(), 3u);
    const ReadAloneStats readAlone = Progress().ReadAloneStatsOf(_profile);
    EXPECT_EQ(readAlone.sessions, 1);
    // The fourth play ended at NOW + 400. The cancelled one at NOW + 500 must move neither this
    // date nor the count.
    EXPECT_EQ(readAlone.lastEndedAt, NOW + 400);
    EXPECT_TRUE(_draws.empty()) << "no play allowed rewards";
}

TEST_P(ProgressStorageTest, AnEndedLevelTakesNoMoreMistakesAndItsTimesAreTheServersAtMost) {
    const uint64_t session = Progress().CreateLevelSession(_profile, MEMORY_1, NOW, HOUR);
    // An hour claimed for a level that lasted ten seconds.
    Progress().EndLevelSession(_profile, session, {false, 3600, 3000, false}, NOW + 10, Scorer, Draw({}),
                               ENOUGH);
    EXPECT_EQ(Progress().AddMistake(_account, session, 1, 5, "trop tard", NOW + 11, 50),
              MistakeStatus::SessionClosed);
    const auto history = Progress().History(_profile);
    ASSERT_EQ(history.size(), 1u);
    // Both times are limited to the 10 seconds between start and end on the server's clock: the
    // 3600 in the history, and the 3000 in the score, which becomes 1 - 0.001.
    EXPECT_EQ(history[0].seconds, 10);
    EXPECT_FLOAT_EQ(Progress().Progress(_profile).Find(MEMORY_1)->lastScore, Scorer(MEMORY_1, 0, 10));
}

TEST_P(ProgressStorageTest, RewardsStopAtTheHourlyCapOfTheProfileAndComeBackAnHourLater) {
    const RewardCap cap{2};
    // Starts a level at `at`, ends it 30 seconds later and returns the number of rewards. It calls
    // the store directly because End() always passes ENOUGH as the cap.
    auto endAlone = [&](int64_t at) {
        const uint64_t session = Progress().CreateLevelSession(_profile, MEMORY_1, at, HOUR);
        return Progress()
            .EndLevelSession(_profile, session, {false, 30, 30, true}, at + 30, Scorer,
                             Draw({{Reward::CONSUMABLE, 2, 1}}), cap)
            .rewards.size();
    };
    EXPECT_EQ(endAlone(NOW), 1u);
    EXPECT_EQ(endAlone(NOW + 60), 1u);
    EXPECT_EQ(endAlone(NOW + 120), 0u) << "past the cap: recorded, not rewarded";
    // Opened after the three levels have ended, so that they count as levels on their own and draw
    // for themselves.
    const uint64_t sequence = Progress().CreateLevelSequence(_profile, NOW + 200);
    EXPECT_TRUE(
        Progress()
            .CloseLevelSequence(_profile, sequence, false, NOW + 300, Draw({{Reward::CONSUMABLE, 2, 4}}), cap)
            .rewards.empty());
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 2), 2);
    EXPECT_EQ(Progress().History(_profile).size(), 3u);
    // This level ends at NOW + 3690. The grant of NOW + 30 is then 3660 seconds old and the one of
    // NOW + 90 exactly 3600, so at most one still counts against the cap of 2.
    EXPECT_EQ(endAlone(NOW + HOUR + 60), 1u) << "the first grant is more than an hour old";
}

TEST_P(ProgressStorageTest, MistakesStopAtTheCapWithoutRefusingTheReport) {
    const uint64_t session = Progress().CreateLevelSession(_profile, MEMORY_1, NOW, HOUR);
    // All five reports are answered as kept although the cap is 3. The client sees no difference;
    // the score is what shows it, at 1/4 - 0.0025 for three mistakes.
    for (int m = 0; m < 5; ++m)
        EXPECT_EQ(Progress().AddMistake(_account, session, 1, m, "erreur", NOW, 3), MistakeStatus::Kept);
    End(session, false);
    EXPECT_FLOAT_EQ(Progress().Progress(_profile).Find(MEMORY_1)->lastScore, Scorer(MEMORY_1, 3, 25));
    EXPECT_EQ(Progress().AddMistake(_account, std::numeric_limits<uint64_t>::max(), 1, 1, "x", NOW, 3),
              MistakeStatus::NotFound);
}

TEST_P(ProgressStorageTest, ASequenceGrantsOnceForItsFinishedLevelsAndItsLevelsGrantNothing) {
    // Left open and two hours old when the levels start. They must join the newer sequence, and
    // this one must not catch the level played after that has closed.
    const uint64_t stale = Progress().CreateLevelSequence(_profile, NOW - 2 * HOUR);
    const uint64_t sequence = Progress().CreateLevelSequence(_profile, NOW);
    End(Progress().CreateLevelSession(_profile, MEMORY_1, NOW + 10, HOUR), true);
    End(Progress().CreateLevelSession(_profile, MEMORY_2, NOW + 20, HOUR), true);
    // The last argument cancels this level, so it belongs to the sequence without counting as
    // finished.
    End(Progress().CreateLevelSession(_profile, READ_ALONE_4, NOW + 30, HOUR), true, true);
    EXPECT_TRUE(_draws.empty()) << "levels of a sequence draw nothing of their own";

    const std::vector<Reward> rewards = {{Reward::CONSUMABLE, 5, 3},
                                         {Reward::COLLECTABLE, Reward::STAR, 2},
                                         {Reward::CUSTOMIZATION, 1000302, 1}};
    const CloseResult closed =
        Progress().CloseLevelSequence(_profile, sequence, false, NOW + 200, Draw(rewards), ENOUGH);
    EXPECT_EQ(closed.status, CloseStatus::Done);
    EXPECT_EQ(closed.rewards, rewards);
    ASSERT_EQ(_draws.size(), 1u);
    EXPECT_EQ(_draws[0].second, 2) << "two levels finished, one cancelled";
    EXPECT_EQ(
        Progress().CloseLevelSequence(_profile, sequence, false, NOW + 300, Draw(rewards), ENOUGH).status,
        CloseStatus::AlreadyClosed);
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 5), 3);
    EXPECT_EQ(Quantity(Reward::COLLECTABLE, Reward::STAR), 2);
    EXPECT_EQ(Quantity(Reward::CUSTOMIZATION, 1000302), 1);
    // Of the three kinds granted, the customization alone is an unlocked piece; the consumables
    // and the stars are not.
    EXPECT_EQ(Progress().UnlockedPieces(_profile).size(), 1u);

    // Once closed, the sequence takes no more levels: this one grants on its own.
    End(Progress().CreateLevelSession(_profile, MEMORY_1, NOW + 400, HOUR), true);
    // The old sequence is still open here, but it began more than an hour before this level. Had
    // the level joined it, there would be no second draw.
    EXPECT_EQ(_draws.size(), 2u);
    EXPECT_EQ(_draws[1].first.size(), 1u) << "the draw sees the piece now owned";

    EXPECT_EQ(Progress().CloseLevelSequence(_profile, stale, true, NOW + 500, Draw(rewards), ENOUGH).status,
              CloseStatus::Done);
    EXPECT_EQ(_draws.size(), 2u) << "a cancelled sequence draws nothing";
    // The owner is checked before the state: this sequence is closed already, yet another profile
    // is told it does not exist.
    EXPECT_EQ(Progress().CloseLevelSequence(_profile + 1, sequence, false, NOW, Draw(rewards), ENOUGH).status,
              CloseStatus::NotFound);
}

TEST_P(ProgressStorageTest, InventoryCountsAddUpStopAtZeroAndPiecesCountOnce) {
    // The three plays grant the same rewards each time. The consumable adds up to 3 * 4 = 12,
    // while the piece stays at 1.
    for (int i = 0; i < 3; ++i)
        End(Progress().CreateLevelSession(_profile, MEMORY_1, NOW + i, HOUR), true, false, NOW + 60,
            {{Reward::CONSUMABLE, 3, 4}, {Reward::CUSTOMIZATION, 1000201, 1}});
    EXPECT_EQ(Quantity(Reward::CONSUMABLE, 3), 12);
    EXPECT_EQ(Quantity(Reward::CUSTOMIZATION, 1000201), 1) << "a piece is owned or not";

    const struct {
        uint32_t consumable;
        int32_t used;
        int32_t left;
    } uses[] = {{3, 5, 7}, {3, 7, 0}, {3, 1, 0}, {4, 1, 0}};
    // The uses build on each other: 12 - 5 leaves 7, 7 - 7 leaves 0, and one more stays at 0
    // instead of going to -1. Consumable 4 was never granted, and using it must not create a
    // negative amount either.
    for (const auto& use : uses) {
        Progress().UseConsumable(_profile, use.consumable, use.used);
        EXPECT_EQ(Quantity(Reward::CONSUMABLE, use.consumable), use.left)
            << use.consumable << " -" << use.used;
    }
}

TEST_P(ProgressStorageTest, AnalyticsStopAtTheSendersDailyBudgetAndTheOldestGoFirst) {
    const AnalyticsEvent family{"screen", "home", _account, _profile, R"({"from":"onboarding"})", "account"};
    const AnalyticsEvent guest{"screen", "home", 0, 0, "{}", "address 192.0.2.7"};
    // "screen" is 6 bytes, "home" 4 and the JSON 21. The ids and the sender are left out of the
    // sum. Three events take 93 of the 100 bytes, and a fourth would reach 124.
    ASSERT_EQ(family.Bytes(), 31);
    constexpr int64_t BUDGET = 100, DAY = 24 * 3600;
    // Rounded down to the start of a UTC day, so that the offsets of a few seconds stay within one
    // day and adding DAY lands on the first second of the next.
    const int64_t today = NOW - NOW % DAY;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Progress().AddAnalyticsEvent(family, BUDGET, today + i));
    EXPECT_FALSE(Progress().AddAnalyticsEvent(family, BUDGET, today + 10)) << "past the day's budget";
    EXPECT_TRUE(Progress().AddAnalyticsEvent(guest, BUDGET, today + 10)) << "each sender has its own";
    EXPECT_TRUE(Progress().AddAnalyticsEvent(family, BUDGET, today + DAY)) << "a new day";

    // Stored: four events of the first day and one of the second; the first day's go, two at a time.
    EXPECT_EQ(Progress().DropAnalyticsBefore(today + DAY, 2), 2);
    EXPECT_EQ(Progress().DropAnalyticsBefore(today + DAY, 2), 2);
    // The limit itself is not included: the event stored at exactly today + DAY survives this call
    // and goes with the next, whose limit is a day later.
    EXPECT_EQ(Progress().DropAnalyticsBefore(today + DAY, 2), 0);
    EXPECT_EQ(Progress().DropAnalyticsBefore(today + 2 * DAY, 2), 1);
}

} // namespace
} // namespace Quillane::Testing
