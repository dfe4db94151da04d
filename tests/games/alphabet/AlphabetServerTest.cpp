// An alphabetic principle level played by a signed-in child against the real quillane-server, one wrong
// flower per round: the server keeps each mistake with its round and its text.

#include "../ActivityServerRig.h"
#include "AlphabetPlayer.h"

#include "games/alphabet/AlphabeticPrincipleScene.h"

namespace Quillane {
namespace {

TEST(AlphabetServerTest, TheServerRecordsEachMistakeWithItsStepAndTheEnd) {
    ActivityServerRig server("lettres@exemple.fr");
    ASSERT_TRUE(server.ready());
    const auto mistakes =
        server.Play<AlphabetPlayer>(ELevelType::AlphabeticPrinciple, 3, &BuildAlphabeticPrincipleScene, 17);
    ASSERT_EQ(mistakes.size(), 9u);
    server.ExpectOneLevel(ELevelType::AlphabeticPrinciple, 3, mistakes);
}

} // namespace
} // namespace Quillane
