// The sentence markup read as the stories show it: words, liaison marks, silent letters, word sounds.

#include "reading/stories/SentenceMarkup.h"
#include "reading/stories/NarrationWords.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// The brackets make empty words visible in a comparison, and the tie shows which word carries the
// liaison flag.
std::string Joined(const std::vector<SentenceMarkup::Word>& words) {
    std::string text;
    for (const auto& word : words)
        text += "[" + word.text + (word.liaison ? "‿" : "") + "]";
    return text;
}

TEST(SentenceMarkup, WordsSplitAtSpacesThenAtLiaisons) {
    // The flag belongs to the word before the link, so "petit" between two links has one and
    // "ours" has none. Two spaces in a row leave an empty word between them, and an empty sentence
    // gives one empty word, not an empty list.
    const std::pair<const char*, const char*> cases[] = {
        {"Lili a un ami.", "[Lili][a][un][ami.]"},
        {"les[link]amis sont là", "[les‿][amis][sont][là]"},
        {"deux  espaces", "[deux][][espaces]"},
        {"un[link]petit[link]ours", "[un‿][petit‿][ours]"},
        {"", "[]"},
    };
    for (const auto& [sentence, words] : cases)
        EXPECT_EQ(Joined(SentenceMarkup::Words(sentence)), words) << sentence;
}

TEST(SentenceMarkup, SilentLettersGreyAndSoundsByBareText) {
    EXPECT_EQ(SentenceMarkup::ShowMute("<mute>h</mute>ibou"), "<color=\"grey\">h</color>ibou");
    EXPECT_EQ(SentenceMarkup::ShowMute("<mute>h</mute>er<mute>s</mute>"),
              "<color=\"grey\">h</color>er<color=\"grey\">s</color>")
        << "each element on its own";
    // Tags, quotes, both kinds of apostrophe and punctuation go; case and accents stay. A lone
    // dash leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"l'ami,", "lami"}, {"<mute>h</mute>ibou", "hibou"},
        {"«Oui»", "Oui"},   {"aujourd’hui", "aujourdhui"},
        {"Zoé!", "Zoé"},    {"—", ""},
    };
    for (const auto& [word, bare] : cases)
        EXPECT_EQ(SentenceMarkup::BareText(word), bare) << word;
    EXPECT_EQ(SentenceMarkup::SoundPath("<mute>h</mute>ibou"), "GameSounds/ReadAlone/hibou");
}

TEST(NarrationWords, SaidWordsFindTheirWrittenOnesAndTheOneBeingSaid) {
    NarrationWords said{
        {{"Bonjour", 0.0f, 0.5f}, {"Je", 1.1f, 1.3f}, {"suis", 1.3f, 1.6f}, {"Fenouil", 1.6f, 2.2f}}};
    // One entry per said word, holding its index among the written ones: "!" takes index 1, so
    // "Je" is 2.
    EXPECT_EQ(said.MatchTo({"Bonjour", "!", "Je", "suis", "<b>Fenouil</b>."}),
              (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(said.MatchTo({"Bonjour", "toi", "suis"}), (std::vector<int>{0, -1, 2, -1}))
        << "a word not written is skipped, the rest still found";
    // In the pause from 0.5 to 1.1 s the word before stays current, hence 0 at 0.8 s; after the
    // last word's end it is -1.
    const std::pair<float, int> moments[] = {{0.2f, 0}, {0.8f, 0}, {1.15f, 1},
                                             {1.5f, 2}, {2.1f, 3}, {2.3f, -1}};
    for (const auto& [seconds, word] : moments)
        EXPECT_EQ(said.SpokenAt(seconds), word) << seconds;
}

} // namespace
} // namespace Quillane
