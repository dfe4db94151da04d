#include "PostgresCluster.h"
#include "storage/ProgressStore.h"
#include "storage/ServerStorage.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace Quillane::Testing {
namespace {

constexpr int64_t NOW = 1798000000;

// PostgreSQL restarted under a running server (an upgrade, a fail-over): the pooled connections
// are dead, and the next requests must be served on new ones rather than fail.
TEST(PostgresRestartTest, TheStorageServesOnNewConnectionsAfterTheDatabaseRestarts) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    auto storage = OpenServerStorage(cluster.CreateDatabase(), 4);
    const uint32_t account = *storage->Accounts().CreateAccount("lea@example.fr", "hash", true, NOW);

    cluster.Restart();
    const auto found = storage->Accounts().FindAccount(account);
    ASSERT_TRUE(found) << "a read after the restart";
    EXPECT_EQ(found->email, "lea@example.fr");

    cluster.Restart();
    EXPECT_TRUE(storage->Progress().CreateProfile(account, {0, "Léa", 5, 0, 0}, NOW, 4))
        << "a write after it";
    EXPECT_EQ(storage->Progress().ProfilesOf(account).size(), 1u) << "applied once";
}

} // namespace
} // namespace Quillane::Testing
