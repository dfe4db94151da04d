// A story read aloud on the headless platform: its pages' lines and pictures, turning by swipes and
// buttons, the narration with the word being said marked, the end page, and a level that ends once.

#include "../../games/ActivityFixture.h"

#include "platform/audio/VirtualAudioOutput.h"
#include "platform/core/GameObject.h"
#include "reading/stories/ReadAloudRows.h"
#include "reading/stories/ReadAloudScene.h"
#include "reading/stories/ReadAloudSwipe.h"
#include "reading/stories/ReadStoryEndPage.h"
#include "reading/stories/ReadStoryManager.h"

namespace Quillane {
namespace {

// Ten lines; pages of lines 0-1 (narrated), 2 alone (silent), 3-5, and 8-12 reaching past the end.
const char* Story = R"({
  "StoryName": "Le lama de Lili",
  "Sentences": ["Bonjour ! Je suis Fenouil.", "Lili a un lama.", "Le lama a une <mute>h</mute>otte.",
                "Les[link]amis vont à la mare.", "Il fait beau.", "Momo rit.", "Six.", "Sept.",
                "Huit.", "Neuf."],
  "ReadAloudGroups": [
    {"Image": "Mascot/fenouil", "Audio": "GameSounds/Shell/bonjour", "StartSentence": 0, "EndSentence": 1},
    {"Image": "Avatars/Icons/fox", "StartSentence": 2, "EndSentence": 2},
    {"Image": "Avatars/Icons/cat", "StartSentence": 3, "EndSentence": 5},
    {"Image": "Avatars/Icons/owl", "StartSentence": 8, "EndSentence": 12}
  ]
})";

// Tests write their story first, call Begin, then look at the scene's objects through the helpers,
// which find them by name on each call so that a restarted level never leaves an old reference
// behind.
class ReadStoryTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        LinkBuiltContent(ELevelType::ReadAloud, false);
        UseFakeLevelSession(ELevelType::ReadAloud);
        SceneManager::RegisterScene("ReadAloud", &BuildReadAloudScene);
        // Registered with a builder that adds nothing, so a change to this scene finds a name to
        // load without bringing its game in.
        SceneManager::RegisterScene("Skate", [](Scene&) {});
        UseScreen(1280, 800);
        // Level 2 is listed here too, but its file is written only by the test that plays it.
        WriteIndex("ReadAlone", "5", "1, 2");
        WriteLevel(1, Story);
        VirtualAudioOutput::Open();
    }
    // The three frames let the scene's objects start and lay out before a test reads them.
    void Begin(std::int32_t level = 1) {
        Start(level);
        platform->RunFrames(3);
    }
    // Dereferences what it finds without a check, so Begin must have run. The same holds for Rows.
    static ReadStoryManager& Manager() {
        return *GameObject::Find("ReadStoryManager")->GetComponent<ReadStoryManager>();
    }
    static ReadAloudRows& Rows() { return *GameObject::Find("Lines")->GetComponent<ReadAloudRows>(); }
    // The words of each shown line, as written.
    static std::vector<std::vector<std::string>> Lines() {
        std::vector<std::vector<std::string>> lines;
        for (int i = 0; i < Rows().Count(); ++i) {
            RectTransform* line = Rows().Container(i);
            // Containers are reused from page to page. One that the page does not need stays
            // inactive and is left out, so the result has as many entries as the page has visible
            // lines.
            if (!line->gameObject().activeSelf()) continue;
            lines.emplace_back();
            for (int k = 0; k < line->childCount(); ++k)
                lines.back().push_back(
                    line->GetChild(k).gameObject().GetComponent<ReadAloudWord>()->writtenText());
        }
        return lines;
    }
    void Swipe(float dx, float dy = 0) {
        // Starts from the middle of the 1280x800 screen chosen in SetUp; a negative dx is a swipe
        // to the left.
        platform->Drag({640, 400}, {640 + dx, 400 + dy}, 6);
        platform->RunFrames(2);
    }
    // A missing end page counts as not shown, so this can be asked at any moment.
    bool EndShown() const {
        return GameObject::Find("End Page") && GameObject::Find("End Page")->activeSelf();
    }
};

TEST_F(ReadStoryTest, EachPageShowsItsLinesAndPicture) {
    Begin();
    using Words = std::vector<std::vector<std::string>>;
    // Words are cut at spaces only: the lone "!" is a word of its own, while the full stop stays
    // with "Fenouil."
    EXPECT_EQ(Lines(), (Words{{"Bonjour", "!", "Je", "suis", "Fenouil."}, {"Lili", "a", "un", "lama."}}));
    EXPECT_EQ(Manager()._imagePanel->picture(), "Mascot/fenouil");
    Manager().NextSentence();
    platform->Step();
    // The mute tags remain because the written text is compared, not the text as displayed.
    EXPECT_EQ(Lines(), (Words{{"Le", "lama", "a", "une", "<mute>h</mute>otte."}}));
    Manager().NextSentence();
    platform->Step();
    EXPECT_EQ(Lines(),
              (Words{{"Les", "amis", "vont", "à", "la", "mare."}, {"Il", "fait", "beau."}, {"Momo", "rit."}}))
        << "lines 3 to 5 fill the first three containers";
    Transform& les = Rows().Container(0)->GetChild(0);
    EXPECT_NE(les.Find("Liaison"), nullptr) << "les[link]amis: one mark, under les";
    EXPECT_EQ(Rows().Container(0)->GetChild(1).Find("Liaison"), nullptr);
    Manager().NextSentence();
    platform->Step();
    EXPECT_EQ(Lines(), (Words{{"Huit."}, {"Neuf."}})) << "only the lines that exist";
    EXPECT_EQ(Manager()._imagePanel->picture(), "Avatars/Icons/owl");
    // The words are laid out in their line, left to right, on the screen.
    RectTransform* first = Rows().Container(0);
    const float left = static_cast<RectTransform&>(first->GetChild(0)).worldRect().xMin();
    const float right = static_cast<RectTransform&>(first->GetChild(0)).worldRect().xMax();
    EXPECT_GT(right, left);
    EXPECT_GE(left, 0);
}

TEST_F(ReadStoryTest, SwipesLongerThanTheMinimumTurnThePage) {
    Begin();
    const ReadAloudSwipe& swipe = *GameObject::Find("ReadStoryManager")->GetComponent<ReadAloudSwipe>();
    using D = ReadAloudSwipe::Direction;
    // The length must exceed 100, so -100 gives nothing and -101 turns. The horizontal part must
    // also exceed the vertical one: 80 against 80 is a tie and is refused, 120 against 60 passes.
    const std::tuple<Vector2, D, const char*> cases[] = {
        {{-100, 0}, D::None, "exactly the minimum"},
        {{-101, 0}, D::Next, "left: next"},
        {{101, 0}, D::Previous, "right: previous"},
        {{80, 80}, D::None, "diagonal counts as vertical"},
        {{0, -300}, D::None, "vertical"},
        {{-120, 60}, D::Next, "mostly left"},
    };
    // Only the difference between the two points counts here; DirectionOf is asked directly,
    // without any input being played.
    for (const auto& [move, direction, name] : cases)
        EXPECT_EQ(swipe.DirectionOf({500, 400}, Vector2{500, 400} + move), direction) << name;

    Swipe(300);
    EXPECT_EQ(Manager()._currentGroupId, 0) << "a right swipe on the first page does nothing";
    Swipe(-300);
    EXPECT_EQ(Manager()._currentGroupId, 1);
    Swipe(0, 300);
    EXPECT_EQ(Manager()._currentGroupId, 1) << "a vertical swipe does nothing";
    Swipe(300);
    EXPECT_EQ(Manager()._currentGroupId, 0);
}

TEST_F(ReadStoryTest, ALeftSwipeOnTheLastPageEndsTheLevelOnce) {
    Begin();
    // Three swipes lead from page 0 to page 3, the last one, which must be shown without ending
    // the level.
    for (int page = 1; page < 4; ++page)
        Swipe(-300);
    EXPECT_EQ(Manager()._currentGroupId, 3);
    EXPECT_FALSE(EndShown());
    EXPECT_EQ(levelEnds->ends(), 0);
    Swipe(-300);
    EXPECT_TRUE(EndShown());
    EXPECT_TRUE(Manager().ended());
    EXPECT_EQ(backend->reports.size(), 1u) << "the story's end ends the level";
    Swipe(-300);
    // Three seconds at 60 frames a second leave time for a delayed second ending to show up in the
    // count.
    platform->RunFrames(3 * 60);
    EXPECT_EQ(backend->reports.size(), 1u) << "neither the end page nor another swipe ends it again";
}

TEST_F(ReadStoryTest, TheNarrationMarksTheWordBeingSaid) {
    Begin();
    // Collects all marked words rather than the first, so the comparisons below also prove that no
    // second word is marked. Empty slots in the list are skipped.
    const auto marked = [] {
        std::vector<std::string> words;
        for (const auto& word : Manager()._words)
            if (word && word->spoken()) words.push_back(word->writtenText());
        return words;
    };
    // This is 87 frames, or 1.45 s. Even if the narration began with the three frames of Begin, it
    // stands at 1.5 s at most, still inside the word.
    platform->RunFrames(static_cast<int>(1.45 * 60)); // "suis" is said from 1.32 s to 1.59 s
    EXPECT_EQ(marked(), std::vector<std::string>{"suis"});
    // Half a second more gives 1.95 to 2.0 s, inside "Fenouil"; the next half second gives 2.45 to
    // 2.5 s, past its end.
    platform->RunFrames(30); // "Fenouil" from 1.59 s to 2.23 s
    EXPECT_EQ(marked(), std::vector<std::string>{"Fenouil."});
    platform->RunFrames(30);
    EXPECT_TRUE(marked().empty()) << "nothing once the narration is over";

    // Going to page 1 and back enters page 0 a second time, which must start its narration anew.
    Manager().SetCurrentGroupId(0 + 1);
    Manager().PreviousSentence();
    platform->RunFrames(10);
    EXPECT_TRUE(Manager()._audioSource->isPlaying()) << "back on the page, its narration again";
    // Page 1 has no audio of its own, so the sound still heard belongs to page 0 and its word
    // times must not be applied to page 1.
    Manager().NextSentence();
    platform->RunFrames(2);
    EXPECT_TRUE(Manager()._audioSource->isPlaying()) << "a silent page lets the narration play on";
    EXPECT_TRUE(marked().empty()) << "but marks nothing of its own words";
}

TEST_F(ReadStoryTest, AStoryWithoutPagesEndsAtOnce) {
    // Without the groups key there are no pages to show, so the level has to end while it is being
    // started.
    WriteLevel(2, R"({"StoryName": "Vide", "Sentences": ["Rien."]})");
    Begin(2);
    EXPECT_TRUE(EndShown());
    EXPECT_FALSE(LevelSession::Instance()->IsRunning());
    EXPECT_EQ(levelEnds->ends(), 1);
    platform->RunFrames(3 * 60);
    EXPECT_EQ(levelEnds->ends(), 1) << "the end page ends nothing again";
}

TEST_F(ReadStoryTest, PagesOnBothScreenShapes) {
    // The second round starts the level again after the first has run to its end, in the same
    // test.
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1024, 768}}) {
        UseScreen(width, height);
        Begin();
        Manager().NextSentence();
        Manager().NextSentence();
        platform->RunFrames(3);
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        Shoot("story_page_" + shape);
        for (int i = 0; i < 3; ++i) {
            RectTransform* line = Rows().Container(i);
            for (int k = 0; k < line->childCount(); ++k) {
                const Rect word = static_cast<RectTransform&>(line->GetChild(k)).worldRect();
                EXPECT_GE(word.xMin(), 0) << shape;
                EXPECT_LE(word.xMax(), static_cast<float>(width)) << shape;
            }
        }
        // From page 2 the first call shows page 3 and the second ends the story; the other two
        // come after the end and must leave the end page in place.
        for (int page = 0; page < 4; ++page)
            Manager().NextSentence();
        platform->RunFrames(3);
        Shoot("story_end_" + shape);
    }
}

} // namespace
} // namespace Quillane
