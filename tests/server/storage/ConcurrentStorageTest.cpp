/*
 * Sends twelve threads at one storage at the same moment and checks the totals they leave: a
 * reward granted once, no lost update, a cap respected, a key rotated once. The fixture creates
 * one account with one profile, which the threads share, so that they contend for the same rows.
 * Results are counted in atomics, and the stored state is read back after the threads have been
 * joined.
 */
#include "StorageTest.h"

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

using namespace Quillane::Server;

namespace Quillane::Testing {
namespace {

constexpr int THREADS = 12;

// Many request threads on one storage at once, released together so that they really overlap.
class ConcurrentStorageTest : public StorageTest {
protected:
    // The profile made here counts towards the cap of 4 that the test on profiles relies on.
    ConcurrentStorageTest() {
        _account = NewAccount("famille@example.fr");
        _profile = *Progress().CreateProfile(_account, {0, "Léa", 5, 0, 0}, NOW, 4);
        // Opening a connection takes longer than a close: with the pool filled first, the threads
        // below meet in the database rather than queue at its door.
        AtOnce(THREADS, [&](int) { Progress().LastProfileSessionDuration(_profile); });
    }

    // Runs `work(0)` to `work(threads - 1)`, each on its own thread, and returns when the last has
    // ended. The barrier is sized to the number of threads, so none starts its work before the
    // last one has arrived. The index is captured by value because the loop goes on changing it.
    template <class F> void AtOnce(int threads, F work) {
        std::barrier start(threads);
        std::vector<std::thread> running;
        for (int i = 0; i < threads; ++i)
            running.emplace_back([&, i] {
                start.arrive_and_wait();
                work(i);
            });
        for (auto& thread : running)
            thread.join();
    }

    // A draw that ignores what the profile owns and always gives the same rewards, so that the
    // final quantities can be predicted.
    static RewardDraw Fixed(std::vector<Reward> rewards) {
        return [rewards](const std::set<SkinPiece>&, int32_t) { return rewards; };
    }
    static float Scorer(LevelKey, int32_t, int32_t) { return 1.0f; }

    // A consumable without a row in the inventory counts as 0.
    int32_t Quantity(uint32_t consumable) {
        for (const InventoryItem& item : Progress().Inventory(_profile).items)
            if (item.type == Reward::CONSUMABLE && item.id == consumable) return item.quantity;
        return 0;
    }

    uint32_t _account = 0;
    uint32_t _profile = 0;
};
QUILLANE_STORAGE_SUITE(ConcurrentStorageTest);

TEST_P(ConcurrentStorageTest, ALevelClosedManyTimesAtOnceGrantsOnce) {
    const uint64_t session = Progress().CreateLevelSession(_profile, {ELevelType::Memory, 1}, NOW, 3600);
    std::atomic<int> done = 0, already = 0;
    // All the threads close the same session with identical arguments: one must get Done, and the
    // eleven others another status with no rewards.
    AtOnce(THREADS, [&](int) {
        const CloseResult result =
            Progress().EndLevelSession(_profile, session, {false, 30, 30, true}, NOW + 30, Scorer,
                                       Fixed({{Reward::CONSUMABLE, 4, 2}}), ENOUGH);
        (result.status == CloseStatus::Done ? done : already) += 1;
        if (result.status != CloseStatus::Done) {
            EXPECT_TRUE(result.rewards.empty());
        }
    });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(already, THREADS - 1);
    EXPECT_EQ(Quantity(4), 2);
    EXPECT_EQ(Progress().Progress(_profile).Find({ELevelType::Memory, 1})->plays, 1);
}

TEST_P(ConcurrentStorageTest, ASequenceClosedManyTimesAtOnceGrantsOnce) {
    const uint64_t sequence = Progress().CreateLevelSequence(_profile, NOW);
    std::atomic<int> done = 0;
    AtOnce(THREADS, [&](int) {
        if (Progress()
                .CloseLevelSequence(_profile, sequence, false, NOW + 100, Fixed({{Reward::CONSUMABLE, 6, 3}}),
                                    ENOUGH)
                .status == CloseStatus::Done)
            ++done;
    });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Quantity(6), 3);
}

TEST_P(ConcurrentStorageTest, GrantsAndUsesAtOnceLoseNoUpdateAndNeverGoBelowZero) {
    // Every thread finishes its own level (+3) and uses one twice: nothing may be lost either way.
    std::vector<uint64_t> sessions;
    // One level and one session per thread, so each close is a first one and the threads compete
    // for the profile's shared stock of consumable 7.
    for (int i = 0; i < THREADS; ++i)
        sessions.push_back(Progress().CreateLevelSession(_profile, {ELevelType::Memory, i}, NOW, 3600));
    AtOnce(THREADS, [&](int i) {
        Progress().EndLevelSession(_profile, sessions[i], {false, 30, 30, true}, NOW + 30, Scorer,
                                   Fixed({{Reward::CONSUMABLE, 7, 3}}), ENOUGH);
        Progress().UseConsumable(_profile, 7, 1);
        Progress().UseConsumable(_profile, 7, 1);
    });
    // 12 threads add 3 and use 2: 36 - 24 = 12. A thread's uses follow its own grant, so the stock
    // cannot run out midway and no use is cut short at zero.
    EXPECT_EQ(Quantity(7), THREADS);

    // 12 units are left and 24 are asked for, so some uses find too few.
    AtOnce(THREADS, [&](int) { Progress().UseConsumable(_profile, 7, 2); });
    EXPECT_EQ(Quantity(7), 0) << "more used than owned stops at zero";
}

TEST_P(ConcurrentStorageTest, ProfilesCreatedAtOnceStayWithinTheCap) {
    std::atomic<int> created = 0;
    AtOnce(THREADS, [&](int i) {
        if (Progress().CreateProfile(_account, {0, "Enfant " + std::to_string(i), 5, 0, 0}, NOW, 4))
            ++created;
    });
    // The cap is 4 and the fixture took one place, so 3 of the 12 attempts succeed. A count read
    // before another thread's insert would let more through.
    EXPECT_EQ(created, 3) << "one profile existed already";
    EXPECT_EQ(Progress().ProfilesOf(_account).size(), 4u);
}

TEST_P(ConcurrentStorageTest, AKeyRefreshedTwiceAtOnceRotatesOnce) {
    Accounts().AddConnectionKey(_account, "old-key-hash", NOW, 20);
    std::atomic<int> replaced = 0;
    // Each thread offers a different new hash, so two successes would leave two valid successors
    // to one key.
    AtOnce(THREADS, [&](int i) {
        if (Accounts().ReplaceConnectionKey(_account, "old-key-hash", "new-key-hash-" + std::to_string(i), 0,
                                            NOW, NOW + 60))
            ++replaced;
    });
    EXPECT_EQ(replaced, 1);
}

} // namespace
} // namespace Quillane::Testing
