/*
 * Runs two server processes against one database and checks that they act as one server. The
 * fixture creates the database, starts both processes on it and keeps one client for each. Some
 * cases pass a family's requests from one instance to the other; the rest use AtOnce to send the
 * same request to both together and count the answers by status. What was granted or used is then
 * compared with the inventory read back, so a reward stored twice or a lost update shows up as a
 * wrong total.
 */
#include "Backend.h"
#include "ProgressTestClient.h"
#include "ServerProcess.h"

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>

namespace Quillane::Testing {
namespace {

constexpr int CLOSERS = 8; // half on each instance

// Two server instances on one database, as behind a load balancer.
class ServerInstancesTest : public ::testing::TestWithParam<Backend> {
protected:
    // Members are initialised in declaration order, not in the order written here: the directory,
    // the database in it, then the servers. Options() reads _database, so _database must stay
    // declared before _first and _second.
    ServerInstancesTest()
        : _database(NewDatabase(GetParam(), _directory)), _first(Options()), _second(Options()) {}

    ServerProcess::Options Options() const {
        ServerProcess::Options options = ServerWithFixtureContent();
        options.databasePath = _database;
        return options;
    }

    // Sends the same request from `clients` clients at once, alternating between the instances;
    // returns how many answers had each status.
    template <class TResult, class TBody>
    std::map<int, int> AtOnce(const std::string& path, const TBody& body,
                              std::vector<TResult>* granted = nullptr, int clients = CLOSERS) {
        // Sized to the number of threads, since nobody passes until all have arrived. A thread
        // that never reached it would leave the others waiting and the joins below blocked.
        std::barrier start(clients);
        std::mutex mutex;
        std::map<int, int> statuses;
        std::vector<std::thread> threads;
        // The index is captured by value because the loop changes it while threads run. Even
        // indexes go to the first instance and odd ones to the second: with 3 clients, 0 and 2 use
        // the first and 1 the second.
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                ApiClient client(i % 2 == 0 ? _first.Port() : _second.Port());
                client.Get("/"); // connected before the start
                start.arrive_and_wait();
                auto answer = client.Post<TResult>(path, body);
                // Locked only once the answer is in, so the requests themselves still overlap. The
                // mutex guards both the status map and the caller's vector.
                std::lock_guard lock(mutex);
                ++statuses[answer.status];
                if (granted && answer.status == 200) granted->push_back(answer.result);
            });
        // The threads hold references to this function's locals, so all must end before it
        // returns.
        for (auto& thread : threads)
            thread.join();
        return statuses;
    }

    TemporaryDirectory _directory;
    std::string _database;
    ServerProcess _first;
    ServerProcess _second;
    ApiClient _onFirst{_first.Port()};
    ApiClient _onSecond{_second.Port()};
};
QUILLANE_STORAGE_SUITE(ServerInstancesTest);

// Adds up every row whatever its type. Matching this total against a reward sum works only for a
// family that owned nothing beforehand.
int32_t Units(const QuillaneAPI::InventoryResultBody& inventory) {
    int32_t units = 0;
    for (const auto& row : inventory.inventory)
        units += row.quantity;
    return units;
}

TEST_P(ServerInstancesTest, AFamilyMovesFreelyBetweenInstances) {
    Family family = NewFamily(_onFirst);
    QuillaneAPI::LoginBody byKey(family.email, "", family.key, std::nullopt);
    auto login = _onSecond.Post<QuillaneAPI::LoginResultBody>("/api/login.php", byKey);
    ASSERT_EQ(login.status, 200) << "a key issued by one instance opens the other";
    ASSERT_EQ(login.result.profiles.size(), 1u);
    // The login replaced the key, so the requests below need the new one. byKey still holds the
    // old key, which is what the next check sends.
    family.key = login.result.connectionKey;
    EXPECT_EQ(_onFirst.Post<QuillaneAPI::LoginResultBody>("/api/login.php", byKey).status, 401)
        << "the key the second instance retired is retired for the first too";

    const uint64_t session = StartLevel(_onSecond, family, 3, 1);
    auto ended = EndLevel(_onFirst, family, session, {.allowRewards = true});
    ASSERT_EQ(ended.status, 200);
    int32_t answered = 0;
    for (const auto& reward : ended.result.rewards)
        answered += static_cast<int32_t>(reward.quantity);
    // Read through the instance that did not end the level, so the rewards must have reached the
    // shared database.
    EXPECT_EQ(Units(FetchInventory(_onSecond, family)), answered);
    EXPECT_EQ(Serialize(FetchProgress(_onFirst, family)), Serialize(FetchProgress(_onSecond, family)));
}

TEST_P(ServerInstancesTest, ALevelClosedOnBothInstancesAtOnceGrantsOnce) {
    const Family family = NewFamily(_onFirst);
    const uint64_t session = StartLevel(_onFirst, family, 3, 1);
    QuillaneAPI::LevelSessionUpdateBody body = family.Credentials(QuillaneAPI::LevelSessionUpdateBody{});
    body.profileId = family.profileId;
    body.sessionId = session;
    body.duration = body.durationScore = 30;
    body.allowRewards = true;
    std::vector<QuillaneAPI::LevelSessionUpdateResultBody> granted;
    auto statuses = AtOnce("/api/updateLevelSession.php", body, &granted);
    // Indexing the map gives 0 for a status nobody received, so a missing status fails the
    // comparison instead of throwing. With 8 closers the expected split is one 200 and seven 409.
    EXPECT_EQ(statuses[200], 1);
    EXPECT_EQ(statuses[409], CLOSERS - 1) << "the others are told it is closed";
    // Must stop the test here on a mismatch, because granted[0] is read next.
    ASSERT_EQ(granted.size(), 1u);
    int32_t answered = 0;
    for (const auto& reward : granted[0].rewards)
        answered += static_cast<int32_t>(reward.quantity);
    EXPECT_EQ(Units(FetchInventory(_onSecond, family)), answered);
}

TEST_P(ServerInstancesTest, ASequenceClosedOnBothInstancesAtOnceGrantsOnce) {
    const Family family = NewFamily(_onFirst);
    QuillaneAPI::CreateLevelSequenceBody start = family.Credentials(QuillaneAPI::CreateLevelSequenceBody{});
    start.profileId = family.profileId;
    const uint64_t sequence =
        _onSecond.Post<QuillaneAPI::UlongIdBody>("/api/createLevelSequence.php", start).result.id;
    // Each level is started on one instance and ended on the other, inside a sequence created on
    // the second.
    for (int level = 1; level <= 3; ++level)
        ASSERT_EQ(EndLevel(_onFirst, family, StartLevel(_onSecond, family, 3, level), {.allowRewards = true})
                      .status,
                  200);
    QuillaneAPI::UpdateLevelSequenceBody close = family.Credentials(QuillaneAPI::UpdateLevelSequenceBody{});
    close.profileId = family.profileId;
    close.sequenceId = sequence;
    std::vector<QuillaneAPI::UpdateLevelSequenceResultBody> granted;
    auto statuses = AtOnce("/api/updateLevelSequence.php", close, &granted);
    EXPECT_EQ(statuses[200], 1);
    EXPECT_EQ(statuses[409], CLOSERS - 1);
    ASSERT_EQ(granted.size(), 1u);
    int32_t answered = 0;
    for (const auto& reward : granted[0].rewards)
        answered += static_cast<int32_t>(reward.quantity);
    EXPECT_GT(answered, 0) << "three finished levels earn something";
    // The total equals the closing answer alone, so the three levels must have added nothing to
    // the inventory themselves, although each was ended with rewards allowed.
    EXPECT_EQ(Units(FetchInventory(_onFirst, family)), answered);
}

TEST_P(ServerInstancesTest, ConsumablesUsedOnBothInstancesAtOnceAllCountAndStopAtZero) {
    const Family family = NewFamily(_onFirst);
    // Sequences until some fruit has a count worth sharing out.
    uint32_t fruit = 0;
    int32_t owned = 0;
    // Stops at the first round that leaves some consumable with 4 or more. Nothing is used up
    // meanwhile, so owned remains the current count of the fruit it was read from.
    for (int round = 0; round < 20 && owned < 4; ++round) {
        QuillaneAPI::CreateLevelSequenceBody start =
            family.Credentials(QuillaneAPI::CreateLevelSequenceBody{});
        start.profileId = family.profileId;
        QuillaneAPI::UpdateLevelSequenceBody close =
            family.Credentials(QuillaneAPI::UpdateLevelSequenceBody{});
        close.profileId = family.profileId;
        close.sequenceId =
            _onFirst.Post<QuillaneAPI::UlongIdBody>("/api/createLevelSequence.php", start).result.id;
        for (int level = 1; level <= 3; ++level)
            EndLevel(_onSecond, family, StartLevel(_onFirst, family, 3, level), {});
        _onSecond.Post<QuillaneAPI::UpdateLevelSequenceResultBody>("/api/updateLevelSequence.php", close);
        for (const auto& row : FetchInventory(_onFirst, family).inventory)
            if (row.item_type == "consumable" && row.quantity > owned) {
                fruit = row.item_id;
                owned = row.quantity;
            }
    }
    // Four is the least that gives three simultaneous uses, enough to involve both instances.
    ASSERT_GE(owned, 4) << "no consumable came in 20 sequences";

    QuillaneAPI::UseConsumableBody use = family.Credentials(QuillaneAPI::UseConsumableBody{});
    use.profileId = family.profileId;
    use.consumableType = static_cast<int32_t>(fruit);
    use.quantity = -1;
    // All but one at once: every use counts. Then more than are left: the count stops at zero.
    EXPECT_EQ(AtOnce<QuillaneAPI::ErrorBody>("/api/useConsumable.php", use, nullptr, owned - 1)[200],
              owned - 1);
    // With 4 owned, three uses of -1 leave 1. If two instances read the same count and both wrote
    // it back less one, more would remain.
    EXPECT_EQ(Count(FetchInventory(_onSecond, family), "consumable", fruit), 1);
    // Eight uses meet a single remaining unit, and all are still answered 200: using more than is
    // left is not refused, the count just stays at zero.
    EXPECT_EQ(AtOnce<QuillaneAPI::ErrorBody>("/api/useConsumable.php", use)[200], CLOSERS);
    EXPECT_EQ(Count(FetchInventory(_onFirst, family), "consumable", fruit), 0);
}

} // namespace
} // namespace Quillane::Testing
