// A decoding level played by a signed-in child against the real quillane-server, one wrong fish per
// step: the server keeps each mistake with its step and its text.

#include "../ActivityServerRig.h"
#include "DecodingPlayer.h"

#include "games/decoding/DecodageScene.h"

namespace Quillane {
namespace {

TEST(DecodingServerTest, TheServerRecordsEachMistakeWithItsStepAndTheEnd) {
    ActivityServerRig server("decodage@exemple.fr");
    ASSERT_TRUE(server.ready());
    const auto mistakes = server.Play<DecodingPlayer>(ELevelType::Decodage, 6, &BuildDecodageScene, 13);
    ASSERT_EQ(mistakes.size(), 5u);
    server.ExpectOneLevel(ELevelType::Decodage, 6, mistakes);
}

} // namespace
} // namespace Quillane
