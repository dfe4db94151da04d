#include "Backend.h"
#include "DatabaseAudit.h"
#include "FamilyPlayer.h"
#include "ProgressTestClient.h"
#include "ServerProcess.h"

#include <signal.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Quillane::Testing {
namespace {

constexpr int FAMILIES = 8;
constexpr int ROUNDS_BEFORE_THE_KILL = 2 * FAMILIES;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// kill -9 of a server instance in the middle of the load, then a restart on the same database.
class InstanceKillTest : public ::testing::TestWithParam<Backend> {
protected:
    InstanceKillTest() : _database(NewDatabase(GetParam(), _directory)) {}

    std::unique_ptr<ServerProcess> StartServer() {
        ServerProcess::Options options = ServerWithFixtureContent();
        options.databasePath = _database;
        return std::make_unique<ServerProcess>(options);
    }

    void SignUpFamilies(const std::vector<int>& ports) {
        for (int i = 0; i < FAMILIES; ++i) {
            _players.push_back(
                std::make_unique<FamilyPlayer>(ports, "kill" + std::to_string(i) + "@example.fr"));
            ASSERT_TRUE(_players.back()->SignUp());
        }
    }

    // The families play rounds until `victim` is killed with SIGKILL in the middle of them.
    void PlayUntilKilled(ServerProcess& victim) {
        std::mutex mutex;
        std::condition_variable progressed;
        int rounds = 0;
        std::vector<std::thread> families;
        for (auto& player : _players)
            families.emplace_back([&, family = player.get()] {
                while (family->PlayRound()) {
                    std::lock_guard lock(mutex);
                    ++rounds;
                    progressed.notify_all();
                }
            });
        {
            std::unique_lock lock(mutex);
            progressed.wait(lock, [&] { return rounds >= ROUNDS_BEFORE_THE_KILL; });
        }
        // Every family is somewhere in a round: the kill lands in the middle of their requests.
        ASSERT_EQ(kill(victim.Pid(), SIGKILL), 0);
        for (auto& thread : families)
            thread.join();
        victim.Stop();
    }

    // Every family signs in again on `ports` and plays a whole round.
    void PlayOn(const std::vector<int>& ports) {
        for (auto& player : _players) {
            player->UseInstances(ports);
            EXPECT_TRUE(player->SignInAgain()) << player->Email() << " could not sign in again";
            EXPECT_TRUE(player->PlayRound()) << player->Email() << " could not play on";
        }
    }

    std::vector<FamilyLedger> Ledgers() const {
        std::vector<FamilyLedger> ledgers;
        for (const auto& player : _players)
            ledgers.push_back(player->Ledger());
        return ledgers;
    }

    TemporaryDirectory _directory;
    std::string _database;
    std::unique_ptr<ServerProcess> _server;
    std::unique_ptr<ServerProcess> _secondServer;
    // After the server: the families' kept-alive connections close before it stops.
    std::vector<std::unique_ptr<FamilyPlayer>> _players;
};
QUILLANE_STORAGE_SUITE(InstanceKillTest);

TEST_P(InstanceKillTest, NoAcknowledgedWriteIsLostNothingIsHalfAppliedAndFamiliesPlayOn) {
    _server = StartServer();
    SignUpFamilies({_server->Port()});
    PlayUntilKilled(*_server);

    {
        DatabaseAudit audit(_database);
        EXPECT_EQ(audit.IntegrityCheck(), "ok");
        const AuditReport report = audit.Check(Ledgers());
        EXPECT_TRUE(report.faults.empty()) << Joined(report.faults);
        RecordProperty("families_left_in_doubt", report.familiesInDoubt);
        EXPECT_GE(report.answered.levelSessionsEnded, 3 * ROUNDS_BEFORE_THE_KILL);
        EXPECT_GE(report.stored.levelSessionsEnded, report.answered.levelSessionsEnded);
    }

    _server = StartServer();
    PlayOn({_server->Port()});
    const AuditReport after = DatabaseAudit(_database).Check(Ledgers());
    EXPECT_TRUE(after.faults.empty()) << Joined(after.faults);
}

// Two instances behind a balancer: one dies, the families carry on with the other while it is down.
TEST_P(InstanceKillTest, TheOtherInstanceServesTheSameFamiliesWhileOneIsDown) {
    _server = StartServer();
    _secondServer = StartServer();
    SignUpFamilies({_server->Port(), _secondServer->Port()});
    PlayUntilKilled(*_server);

    PlayOn({_secondServer->Port()});
    const AuditReport report = DatabaseAudit(_database).Check(Ledgers());
    EXPECT_TRUE(report.faults.empty()) << Joined(report.faults);
    EXPECT_EQ(DatabaseAudit(_database).IntegrityCheck(), "ok");
}

} // namespace
} // namespace Quillane::Testing
