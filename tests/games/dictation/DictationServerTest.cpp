// A dictation level played by a signed-in child against the real quillane-server: the server keeps
// the level session, each mistake with its step, time and text, and the end report with its durations;
// the rewards it grants reach the child's inventory.

#include "../ActivityServerRig.h"
#include "DictationPlayer.h"

#include "games/dictation/HangmanScene.h"

namespace Quillane {
namespace {

TEST(DictationServerTest, TheServerRecordsTheLevelSessionItsMistakesAndItsEnd) {
    ActivityServerRig server("dictee@exemple.fr");
    ASSERT_TRUE(server.ready());
    const std::vector<std::string> errors =
        server.Play<DictationPlayer>(ELevelType::Hangman, 6, &BuildHangmanScene, 7);
    ASSERT_FALSE(errors.empty());
    server.ExpectOneLevel(ELevelType::Hangman, 6, errors); // one mistake per word
}

} // namespace
} // namespace Quillane
