/*
 * Exercises a live PostgreSQL cluster from three sides: its password rule, the users its processes
 * run as, and its removal after a violent end. The first two tests use the cluster that Shared()
 * keeps for the whole process. The last one builds a cluster of its own in a forked child, because
 * the process that owns it has to be killed.
 */
#include "PostgresCluster.h"

#include <gtest/gtest.h>

#include <pqxx/connection>
#include <pqxx/nontransaction>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

using Quillane::Testing::PostgresCluster;

namespace {

// The user id a process runs as, from /proc.
int UidOf(pid_t pid) {
    // Read word by word: the number after "Uid:" is the real user id. When the process is gone the
    // stream does not open, the loop is skipped and the answer is -1.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key)
        if (key == "Uid:") {
            int uid = -1;
            status >> uid;
            return uid;
        }
    return -1;
}

TEST(PostgresClusterTest, DatabasesAreFreshAndNeedThePassword) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    const std::string first = cluster.CreateDatabase();
    const std::string second = cluster.CreateDatabase();
    EXPECT_NE(first, second);
    {
        // The inner scope closes this connection before the second database is looked at.
        pqxx::connection connection(first);
        pqxx::nontransaction work(connection);
        work.exec("CREATE TABLE marker (id INTEGER)");
    }
    pqxx::connection connection(second);
    pqxx::nontransaction work(connection);
    EXPECT_EQ(work.exec("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'")[0][0].as<int>(), 0)
        << "a new database starts empty";
    EXPECT_EQ(work.exec("SELECT current_setting('listen_addresses')")[0][0].as<std::string>(), "127.0.0.1");

    EXPECT_THROW(pqxx::connection{cluster.UrlWithoutPassword("postgres")}, pqxx::broken_connection)
        << "the cluster accepts no one without the password";
}

TEST(PostgresClusterTest, RunsAsAnUnprivilegedUser) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    // The first line of postmaster.pid is the process id of the main server process.
    std::ifstream pidFile(cluster.Directory() / "data" / "postmaster.pid");
    pid_t postmaster = 0;
    ASSERT_TRUE(pidFile >> postmaster);
    const int uid = UidOf(postmaster);
    // Strictly above zero rules out root (0) and also UidOf's failure value (-1).
    EXPECT_GT(uid, 0);
    EXPECT_EQ(UidOf(cluster.GuardianPid()), static_cast<int>(geteuid()))
        << "the guardian can remove the folder";
}

// A test process killed mid-run (a crash, a time-out) leaves neither a running server nor its folder.
TEST(PostgresClusterTest, GoesAwayWhenItsProcessIsKilled) {
    // O_CLOEXEC closes both ends in the programs that the child's cluster executes.
    int report[2];
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        try {
            // Built after the fork, so the guardian belongs to the child and not to the test
            // runner.
            PostgresCluster cluster;
            const std::string line =
                cluster.Directory().string() + "\n" + std::to_string(cluster.Port()) + "\n";
            if (write(report[1], line.data(), line.size()) < 0) _exit(2);
            // Keeps the cluster alive until the signal comes; _exit then avoids running the exit
            // handlers copied from the parent.
            pause();
        } catch (...) {
        }
        _exit(1);
    }
    // Without this the parent would hold a write end itself, and read would never report the end
    // of the pipe if the child died early.
    close(report[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    // Up to the second line: the cluster's processes inherit nothing, but the child lives on.
    while (std::count(text.begin(), text.end(), '\n') < 2 && (n = read(report[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    ASSERT_NE(text.find('\n'), std::string::npos) << "the child's cluster did not start";
    const std::filesystem::path directory = text.substr(0, text.find('\n'));
    const int port = std::stoi(text.substr(text.find('\n') + 1));
    EXPECT_TRUE(std::filesystem::exists(directory / "data"));

    // SIGKILL cannot be caught, so the child's destructor does not run and only the guardian is
    // left to clean up.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The guardian works on its own schedule: wait for its effect, bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::filesystem::exists(directory) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(std::filesystem::exists(directory));
    EXPECT_THROW(pqxx::connection{"postgresql://quillane@127.0.0.1:" + std::to_string(port) +
                                  "/postgres?connect_timeout=5"},
                 pqxx::broken_connection);
}

} // namespace
