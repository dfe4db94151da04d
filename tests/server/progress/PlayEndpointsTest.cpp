/*
 * Follows a child's play from the start of a level to the stored reward: sessions, sequences of
 * levels, mistakes, scores and the choice of the next level. Sessions and sequences are opened,
 * used and closed once, and closing is the moment when rewards are granted and written to the
 * inventory. Most tests therefore close something, then read the inventory or the progress back
 * instead of trusting the answer alone. Each test makes a new family, so counts start from
 * nothing.
 */
#include "ProgressServerTest.h"

#include "wire/ProgressBodies.h"

#include <chrono>

using namespace QuillaneAPI;
using namespace Quillane::Testing;

namespace {

class PlayEndpoints : public ProgressServerTest {
protected:
    // The full name is needed: inside the class, plain StartLevel would find this member, which
    // hides the shared function. The same goes for EndLevel and NextLevel.
    uint64_t StartLevel(const Family& family, int32_t type, int32_t index) {
        return Quillane::Testing::StartLevel(_api, family, type, index);
    }

    Answer<LevelSessionUpdateResultBody> EndLevel(const Family& family, uint64_t session, bool allowRewards,
                                                  int32_t duration = 40, bool cancelled = false) {
        return Quillane::Testing::EndLevel(_api, family, session, {allowRewards, duration, cancelled});
    }

    // The returned id is only needed to close the sequence; StartLevel is never given it.
    uint64_t StartSequence(const Family& family) {
        CreateLevelSequenceBody body = family.Credentials(CreateLevelSequenceBody{});
        body.profileId = family.profileId;
        auto answer = _api.Post<UlongIdBody>("/api/createLevelSequence.php", body);
        EXPECT_EQ(answer.status, 200) << answer.result.error;
        return answer.result.id;
    }

    Answer<UpdateLevelSequenceResultBody> CloseSequence(const Family& family, uint64_t sequence,
                                                        bool cancelled) {
        UpdateLevelSequenceBody body = family.Credentials(UpdateLevelSequenceBody{});
        body.profileId = family.profileId;
        body.sequenceId = sequence;
        body.cancelled = cancelled;
        return _api.Post<UpdateLevelSequenceResultBody>("/api/updateLevelSequence.php", body);
    }

    InventoryResultBody Inventory(const Family& family) { return FetchInventory(_api, family); }

    // Adds up the quantities of all kinds of fruit and leaves other rewards, such as stars, out.
    static uint32_t Fruit(const std::vector<RewardInfo>& rewards) {
        uint32_t fruit = 0;
        for (const auto& reward : rewards)
            if (reward.type == "consumable") fruit += reward.quantity;
        return fruit;
    }

    NextLevelResultBody NextLevel(const Family& family, bool firstLevel) {
        return Quillane::Testing::NextLevel(_api, family, firstLevel);
    }
};

TEST_F(PlayEndpoints, ALevelPlayedAloneGrantsItsRewardsOnceIntoTheStoredInventory) {
    Family family = NewFamily(_api);
    uint64_t session = StartLevel(family, 0, 1);
    // 2^53 is the limit up to which a double holds every integer exactly. An id above it would be
    // altered by JSON code that reads numbers as doubles.
    EXPECT_GT(session, 1ull << 53) << "session ids need all 64 bits";
    auto ended = EndLevel(family, session, true);
    ASSERT_EQ(ended.status, 200) << ended.result.error;
    ASSERT_FALSE(ended.result.rewards.empty());

    InventoryResultBody inventory = Inventory(family);
    // Equality works because the family owned nothing before: the stored count is the reward
    // itself.
    for (const auto& reward : ended.result.rewards)
        EXPECT_EQ(Count(inventory, reward.type, reward.id), static_cast<int32_t>(reward.quantity))
            << reward.type;
    EXPECT_EQ(Count(inventory, "collectable", 1), 1) << "stars are kept in the inventory";

    // Ending the same session again has to fail and leave the inventory alone, otherwise repeating
    // a request would multiply rewards.
    auto replayed = EndLevel(family, session, true);
    EXPECT_EQ(replayed.status, 409);
    EXPECT_EQ(replayed.result.error, "session_closed");
    EXPECT_TRUE(replayed.result.rewards.empty());
    EXPECT_EQ(Inventory(family).inventory.size(), inventory.inventory.size());
    EXPECT_EQ(Count(Inventory(family), "collectable", 1), 1);
}

TEST_F(PlayEndpoints, LevelsWithoutRewardsGrantNothing) {
    Family family = NewFamily(_api);
    // The second case asks for rewards and is cancelled, so the cancellation alone explains the
    // empty list.
    struct Case {
        const char* what;
        bool allowRewards;
        bool cancelled;
    } cases[] = {{"rewards not allowed", false, false}, {"cancelled", true, true}};
    for (const auto& c : cases) {
        auto ended = EndLevel(family, StartLevel(family, 3, 2), c.allowRewards, 30, c.cancelled);
        EXPECT_EQ(ended.status, 200) << c.what;
        EXPECT_TRUE(ended.result.rewards.empty()) << c.what;
    }
    EXPECT_TRUE(Inventory(family).inventory.empty());
}

TEST_F(PlayEndpoints, ASequenceGrantsForItsFinishedLevelsOnceAndNothingWhenReplayed) {
    Family family = NewFamily(_api);
    // Opened before the levels. They do not name it, yet its closing counts them.
    uint64_t sequence = StartSequence(family);
    // Levels of a sequence never grant their own rewards, even when asked to.
    EXPECT_TRUE(EndLevel(family, StartLevel(family, 0, 1), true).result.rewards.empty());
    EXPECT_TRUE(EndLevel(family, StartLevel(family, 3, 1), false).result.rewards.empty());
    // Ended as cancelled, so it does not count: two finished levels give 2 + 1 = 3 fruit and one
    // star each.
    EXPECT_TRUE(EndLevel(family, StartLevel(family, 0, 2), false, 10, true).result.rewards.empty());

    auto closed = CloseSequence(family, sequence, false);
    ASSERT_EQ(closed.status, 200) << closed.result.error;
    EXPECT_EQ(Fruit(closed.result.rewards), 3u) << "one more fruit than the two finished levels";
    InventoryResultBody inventory = Inventory(family);
    EXPECT_EQ(Count(inventory, "collectable", 1), 2);

    auto replayed = CloseSequence(family, sequence, false);
    EXPECT_EQ(replayed.status, 409);
    EXPECT_EQ(replayed.result.error, "sequence_closed");
    EXPECT_TRUE(replayed.result.rewards.empty());
    InventoryResultBody after = Inventory(family);
    EXPECT_EQ(after.inventory.size(), inventory.inventory.size());
    // Compares quantities row by row, since a second grant could raise existing counts without
    // adding a row.
    for (const auto& row : inventory.inventory)
        EXPECT_EQ(Count(after, row.item_type, row.item_id), row.quantity);
}

TEST_F(PlayEndpoints, ACancelledSequenceGrantsNothing) {
    Family family = NewFamily(_api);
    uint64_t sequence = StartSequence(family);
    // One level is really finished, so the sequence would have something to grant if it were not
    // cancelled.
    EndLevel(family, StartLevel(family, 0, 1), false);
    auto closed = CloseSequence(family, sequence, true);
    EXPECT_EQ(closed.status, 200);
    EXPECT_TRUE(closed.result.rewards.empty());
    EXPECT_TRUE(Inventory(family).inventory.empty());
}

TEST_F(PlayEndpoints, UnknownSessionsAndSequencesAreRefused) {
    Family family = NewFamily(_api);
    // ~0ull is the largest 64-bit value; it has to be read as an ordinary unknown id and not fail
    // as a number.
    struct Case {
        uint64_t id;
    } cases[] = {{0}, {12345}, {~0ull}};
    for (const auto& c : cases) {
        auto level = EndLevel(family, c.id, true);
        EXPECT_EQ(level.status, 404) << c.id;
        EXPECT_EQ(level.result.error, "session_not_found");
        auto sequence = CloseSequence(family, c.id, false);
        EXPECT_EQ(sequence.status, 404) << c.id;
        EXPECT_EQ(sequence.result.error, "sequence_not_found");
    }
}

TEST_F(PlayEndpoints, DurationsAreMeasuredByTheServerAndLevelsChecked) {
    Family family = NewFamily(_api);
    auto negative = EndLevel(family, StartLevel(family, 2, 1), false, -5);
    EXPECT_EQ(negative.status, 400);
    EXPECT_EQ(negative.result.error, "invalid_duration");
    // An hour claimed (or far more) for a level the server saw for an instant.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(EndLevel(family, StartLevel(family, 2, 2), true, 2000000000).status, 200);
    // The clock runs around both requests, so `seen` covers at least the time the server measured.
    // The cast drops the fraction, hence the + 1 below: 0.9 seconds becomes 0 and the limit is 1.
    const auto seen =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);

    ProfileProgressResultBody progress = FetchProgress(_api, family);
    // One entry for each level type, 0 to 7, in that order; type 8 is thus the first one refused
    // below. Entry 2 has a single level because the end with a negative duration did not count as
    // played.
    ASSERT_EQ(progress.progress.size(), 8u);
    ASSERT_EQ(progress.progress[2].levels.size(), 1u);
    EXPECT_LE(progress.progress[2].levels[0].duration, seen.count() + 1);
    EXPECT_GT(progress.progress[2].levels[0].score, 0.0f);

    // Beyond the types and the indexes, only the levels the content ships.
    for (auto [type, index] : {std::pair{8, 1}, std::pair{-1, 1}, std::pair{0, -3}, std::pair{0, 999}}) {
        LevelSessionBody body = family.Credentials(LevelSessionBody{});
        body.profileId = family.profileId;
        body.levelType = type;
        body.levelIndex = index;
        auto answer = _api.Post<UlongIdBody>("/api/createLevelSession.php", body);
        EXPECT_EQ(answer.status, 400) << type << "/" << index;
        EXPECT_EQ(answer.result.error, "invalid_level");
    }
}

TEST_F(PlayEndpoints, RewardsStopPastTheHourlyCapOfAProfile) {
    Family family = NewFamily(_api);
    int rewarded = 0;
    // The first 30 ends are rewarded and the last 10 are not, yet they still succeed: the cap
    // stops rewards, not play. The same level is used throughout, so repeating a level does not by
    // itself cost the reward.
    for (int i = 0; i < 40; ++i) {
        auto ended = EndLevel(family, StartLevel(family, 0, 1), true);
        ASSERT_EQ(ended.status, 200) << ended.result.error;
        rewarded += ended.result.rewards.empty() ? 0 : 1;
    }
    EXPECT_EQ(rewarded, 30);
    // A sequence closed past the cap grants nothing either.
    auto closed = CloseSequence(family, StartSequence(family), false);
    EXPECT_EQ(closed.status, 200);
    EXPECT_TRUE(closed.result.rewards.empty());
}

TEST_F(PlayEndpoints, AMistakeOnAnEndedLevelIsRefused) {
    Family family = NewFamily(_api);
    uint64_t session = StartLevel(family, 1, 1);
    EndLevel(family, session, false);
    MistakeBody late = family.Credentials(MistakeBody{});
    late.sessionId = session;
    late.description = "la/lo";
    // The session exists and belongs to the family, so the answer is 409 and not the 404 of an
    // unknown session.
    auto answer = _api.Post<ErrorBody>("/api/createMistake.php", late);
    EXPECT_EQ(answer.status, 409);
    EXPECT_EQ(answer.result.error, "session_closed");
}

TEST_F(PlayEndpoints, MistakesLowerTheScoreAndOnlyReachTheFamilysSessions) {
    Family family = NewFamily(_api);
    Family other = NewFamily(_api);
    uint64_t session = StartLevel(family, 1, 1);
    for (uint32_t step = 0; step < 4; ++step) {
        MistakeBody mistake = family.Credentials(MistakeBody{});
        mistake.sessionId = session;
        mistake.step = step;
        mistake.time = 5;
        mistake.description = "la/lo";
        EXPECT_EQ(_api.Post<ErrorBody>("/api/createMistake.php", mistake).status, 200);
    }
    // Valid credentials of another family: the session is reported as not found, as if it did not
    // exist.
    MistakeBody intruder = other.Credentials(MistakeBody{});
    intruder.sessionId = session;
    auto refused = _api.Post<ErrorBody>("/api/createMistake.php", intruder);
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.result.error, "session_not_found");
    MistakeBody tooLong = family.Credentials(MistakeBody{});
    tooLong.sessionId = session;
    tooLong.description.assign(5000, 'x');
    EXPECT_EQ(_api.Post<ErrorBody>("/api/createMistake.php", tooLong).status, 400);

    // The mistakes have to come first, since an ended session takes no more of them.
    EndLevel(family, session, false, 60);
    ProfileProgressResultBody progress = FetchProgress(_api, family);
    ASSERT_EQ(progress.progress[1].levels.size(), 1u);
    // Also shows that the two refused mistakes were not counted, as the score rests on the four
    // accepted ones.
    EXPECT_FLOAT_EQ(progress.progress[1].levels[0].score, 0.5f) << "four mistakes halve the score";
}

TEST_F(PlayEndpoints, NextLevelFollowsTheMethodAmongShippedLevels) {
    Family family = NewFamily(_api);
    NextLevelResultBody first = NextLevel(family, true);
    EXPECT_EQ(first.type, 0);
    EXPECT_EQ(first.index, 1);
    // Mastered at once: the next one goes round to the memory game of the same group.
    EndLevel(family, StartLevel(family, first.type, first.index), false, 20);
    NextLevelResultBody second = NextLevel(family, false);
    EXPECT_EQ(second.type, 3);
    EXPECT_EQ(second.index, 1);

    // An older child starts further in the method.
    auto older = _api.Post<UintIdBody>("/api/createProfile.php", NewChild(family, "Tom", 7, 2));
    // Same account and key, other child: the helpers take the profile from the Family they are
    // given.
    Family tom = family;
    tom.profileId = older.result.id;
    NextLevelResultBody tomFirst = NextLevel(tom, true);
    EXPECT_EQ(tomFirst.type, 0);
    EXPECT_EQ(tomFirst.index, 5) << "the letters level of the third group";
}

// Starts its own server, since the options differ: no content is given, so there is no list of
// shipped levels to choose from. The answer is still 200, with -1 in both fields standing for any.
TEST(NextLevelWithoutContent, AnswersAnyLevelOfAnyType) {
    ServerProcess::Options options;
    options.dev = true;
    ServerProcess server(options);
    ApiClient api(server.Port());
    Family family = NewFamily(api);
    NextLevelGetBody body;
    body.profileId = family.profileId;
    auto answer = api.Post<NextLevelResultBody>("/api/nextLevel.php", body, family.key);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.result.type, -1);
    EXPECT_EQ(answer.result.index, -1);
}

} // namespace
