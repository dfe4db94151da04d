// The shipped dictation content: every level of the index loads and can be played, and every clip and
// picture it names exists in the built tree.

#include "games/dictation/HangmanLayout.h"
#include "games/framework/SoundManager.h"
#include "platform/io/Resources.h"
#include "progression/HangmanLevel.h"
#include "progression/LevelData.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Clips are named without an extension: ".wav" is added here, so a name that already carries one
// is looked up with it doubled and is not found. The path is validated before it is joined to the
// root.
bool ClipExists(const std::string& path) {
    return Resources::IsValidPath(path) && fs::exists(Resources::root() / (path + ".wav"));
}

// Only the first UTF-8 sequence is decoded; whatever follows it is ignored. The lead byte gives
// the number of bytes after it: three from 0xF0, two from 0xE0, otherwise one. An empty string
// gives 0, its terminator.
char32_t FirstCodePoint(const std::string& utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    if (s[0] < 0x80) return s[0];
    const int extra = s[0] >= 0xF0 ? 3 : s[0] >= 0xE0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. The fox, F0 9F A6 8A, starts from 0 and gathers 0x1F, 0x26 and 0x0A, six bits
    // each, into 0x1F98A.
    char32_t code = s[0] & (0x3F >> extra);
    // The size check stops a sequence that was cut off from being read past its end.
    for (int i = 1; i <= extra && i < static_cast<int>(utf8.size()); ++i)
        code = (code << 6) | (s[i] & 0x3F);
    return code;
}

class DictationContentTest : public ::testing::Test {
protected:
    // The cache is reset after the root changes, so that no level read under an earlier root is
    // tested here. TTF_Init has to come before the font is opened.
    static void SetUpTestSuite() {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        LevelData::ResetCache();
        TTF_Init();
        emoji = TTF_OpenFont((fs::path(QUILLANE_TEST_CONTENT_DIR) / "fonts/NotoColorEmoji.ttf").c_str(), 109);
    }
    // The font is closed while SDL_ttf is still running. It is null when it could not be opened.
    static void TearDownTestSuite() {
        if (emoji) TTF_CloseFont(emoji);
        TTF_Quit();
    }
    // One byte of 0x80 or more makes the name an emoji, which needs a glyph in the font; otherwise
    // it is a path that needs an .svg or a .png file. Without the font, an emoji counts as absent.
    static bool PictureExists(const std::string& image) {
        if (std::any_of(image.begin(), image.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            return emoji && TTF_GlyphIsProvided32(emoji, FirstCodePoint(image));
        return Resources::IsValidPath(image) && (fs::exists(Resources::root() / (image + ".svg")) ||
                                                 fs::exists(Resources::root() / (image + ".png")));
    }
    static inline TTF_Font* emoji = nullptr;
};

TEST_F(DictationContentTest, EveryLevelOfTheIndexIsPlayableAndNamesOnlyWhatExists) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::Hangman);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 10u);
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), 6) != ids.end()) << "the guest level";
    // The set drops repeats: ids 1, 2, 2 would give 2 against 3.
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "ids appear once";
    // Asserted before the loop, since without the font every emoji picture would be reported as
    // absent.
    ASSERT_TRUE(emoji);
    for (std::int32_t id : ids) {
        const auto level = LevelData::GetLevelData<HangmanLevel>(ELevelType::Hangman, id);
        const std::string where = LevelData::GetLevelDataPath(ELevelType::Hangman, id);
        // The lines below dereference the level, so an unreadable one ends the test, while the
        // expectations let it go on and report further faults.
        ASSERT_TRUE(level) << where;
        EXPECT_FALSE(level->menuName.empty()) << where;
        EXPECT_FALSE(level->Phonemes().empty()) << where;
        EXPECT_GE(level->words.size(), 4u) << where;
        EXPECT_LE(level->words.size(), 6u) << where;
        for (const HangmanWord& word : level->words) {
            const std::string at = where + " " + word.completeWord;
            EXPECT_GE(word.TotalPeas(), 2u) << at;
            EXPECT_FALSE(word.trickAnswers.empty()) << at;
            EXPECT_LE(word.TotalPeas(), 10u) << at << ": the peas must fit on the screen";
            // The graphemes joined in order, silent ones included, must give back the written
            // word: "m", "o" and a silent "t" make "mot".
            std::string spelled;
            for (const HangmanPhoneme& phoneme : word.phonemes) {
                spelled += phoneme.grapheme;
                if (phoneme.silent)
                    EXPECT_TRUE(phoneme.sound.empty()) << at << " " << phoneme.grapheme << " is silent";
                else
                    EXPECT_TRUE(ClipExists(phoneme.sound)) << at << " " << phoneme.sound;
            }
            EXPECT_EQ(spelled, word.completeWord) << at;
            // A decoy may share its letters or its sound with a grapheme of the word, but not
            // both: "s" sounding [s] is a fair decoy against "s" sounding [z].
            for (const HangmanPhoneme& decoy : word.trickAnswers) {
                EXPECT_TRUE(ClipExists(decoy.sound)) << at << " decoy " << decoy.sound;
                // A decoy that is one of the word's own graphemes would be accepted: it would be no decoy.
                for (const HangmanPhoneme& phoneme : word.phonemes)
                    EXPECT_FALSE(decoy.grapheme == phoneme.grapheme && decoy.sound == phoneme.sound)
                        << at << " decoy " << decoy.grapheme;
            }
            EXPECT_TRUE(ClipExists(word.completeSound)) << at << " " << word.completeSound;
            EXPECT_TRUE(PictureExists(word.image)) << at << " " << word.image;
        }
    }
}

TEST_F(DictationContentTest, TheSceneAndFeedbackClipsAndPicturesExist) {
    for (std::string_view path : SoundManager::GoodSoundPaths)
        EXPECT_TRUE(ClipExists(std::string(path))) << path;
    for (std::string_view path : SoundManager::BadSoundPaths)
        EXPECT_TRUE(ClipExists(std::string(path))) << path;
    const auto layout = Resources::Load<HangmanLayout>(HangmanLayout::PATH);
    // The layout is dereferenced below, so the test stops here if it did not load.
    ASSERT_TRUE(layout);
    EXPECT_TRUE(ClipExists(layout->instruction)) << layout->instruction;
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(PictureExists(picture)) << picture;
}

} // namespace
} // namespace Quillane
