// A memory level played by a signed-in child against the real quillane-server, one mistake per round:
// the server keeps each mistake with its round and its text.

#include "../ActivityServerRig.h"
#include "MemoryPlayer.h"

#include "games/memory/MemoryScene.h"

namespace Quillane {
namespace {

TEST(MemoryServerTest, TheServerRecordsEachRoundsMistakeAndTheEnd) {
    ActivityServerRig server("memoire@exemple.fr");
    ASSERT_TRUE(server.ready());
    const auto mistakes = server.Play<MemoryPlayer>(ELevelType::Memory, 6, &BuildMemoryScene, 11);
    ASSERT_EQ(mistakes.size(), 4u);
    std::vector<std::string> texts;
    std::vector<std::uint32_t> steps;
    for (const auto& mistake : mistakes) {
        texts.push_back(mistake.text);
        steps.push_back(mistake.step);
        EXPECT_TRUE(mistake.text.starts_with("textError=") || mistake.text.starts_with("fontError="));
    }
    server.ExpectOneLevel(ELevelType::Memory, 6, texts, steps);
}

} // namespace
} // namespace Quillane
