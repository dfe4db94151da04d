// The settings carousel: the types on its cards page by page, turned by arrows and swipes, and where a
// card leads.

#include "MenuFixture.h"

#include "menus/SettingsMenu.h"
#include "platform/io/Resources.h"
#include "progression/LevelMenu.h"
#include "progression/LevelTypeInfo.h"

namespace Quillane {
namespace {

using T = ELevelType;

TEST(SettingsMenuPages, ShowTheEightTypesRoundAndRoundOnAnyPage) {
    const struct {
        int page;
        std::vector<T> cards;
    } pages[] = {
        {0, {T::AlphabeticPrinciple, T::Decodage, T::Hangman}},
        {1, {T::Memory, T::Paint, T::ReadAlone}},
        {2, {T::ReadAloud, T::WritingLetters, T::AlphabeticPrinciple}},
        {-1, {T::ReadAlone, T::ReadAloud, T::WritingLetters}},
        {-9, {T::ReadAlone, T::ReadAloud, T::WritingLetters}},
        {715827883, {T::Decodage, T::Hangman, T::Memory}}, // page × cards beyond a 32-bit int
    };
    for (const auto& page : pages)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SettingsMenu::TypeOnCard(page.page, i, 3), page.cards[static_cast<std::size_t>(i)])
                << "page " << page.page << " card " << i;
}

class SettingsMenuTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        covers = Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH);
        ASSERT_NE(covers, nullptr);
    }
    // The titles the cards should show on `page`.
    std::vector<std::string> TitlesOf(int page) {
        std::vector<std::string> titles;
        for (int i = 0; i < 3; ++i)
            titles.push_back(covers->TryGetValue(SettingsMenu::TypeOnCard(page, i, 3))->title);
        return titles;
    }
    std::vector<std::string> Titles() { return {TitleOfCard(0), TitleOfCard(1), TitleOfCard(2)}; }
    // A finger's drag over the carousel, through these offsets from the middle card, frame by frame.
    void Swipe(std::vector<Vector2> offsets) {
        const Vector2 from = CentreOf("ActivityCard1");
        platform->Press(from);
        platform->Step();
        for (Vector2 offset : offsets) {
            platform->MoveTo(from + offset);
            platform->Step();
        }
        platform->Release();
        platform->Step();
        platform->Step();
    }

    std::shared_ptr<const LevelTypeCoverDictionary> covers;
};

TEST_F(SettingsMenuTest, ArrowsAndSideSwipesTurnThePagesAndNeitherTapsACard) {
    UseScreen(1280, 800, true);
    Opened(SceneLabel::Skate);
    EXPECT_EQ(Titles(), TitlesOf(0));
    Tap("NextPage");
    EXPECT_EQ(Titles(), TitlesOf(1));
    Tap("PreviousPage");
    Tap("PreviousPage");
    EXPECT_EQ(Titles(), TitlesOf(-1));

    // 25 to the left and 10 up: one page on while the finger is still down, then 25 more, one more.
    Swipe({{-25, 10}});
    EXPECT_EQ(Titles(), TitlesOf(0));
    Swipe({{-25, 10}, {-50, 10}});
    EXPECT_EQ(Titles(), TitlesOf(2));
    Swipe({{40, 0}});
    EXPECT_EQ(Titles(), TitlesOf(1));
    Swipe({{0, 60}}); // up and down move nothing
    Swipe({{0, -60}});
    EXPECT_EQ(Titles(), TitlesOf(1));
    EXPECT_EQ(ActiveScene(), SceneLabel::Skate);
}

TEST_F(SettingsMenuTest, ACardOpensItsTypesLevelMenuAndTheStoriesOpenTheLibrary) {
    LevelMenu::LevelType = T::WritingLetters;
    OverlayMenu& overlay = Opened("Activity");
    Tap("ActivityCard2");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::LevelMenu);
    EXPECT_EQ(LevelMenu::LevelType, T::Hangman);
    EXPECT_FALSE(overlay.IsOpen());

    Opened("Activity");
    Tap("NextPage");
    Tap("NextPage"); // page 2: the stories first
    ASSERT_EQ(TitleOfCard(0), covers->TryGetValue(T::ReadAloud)->title);
    Tap("ActivityCard0");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::LibraryHome);
    EXPECT_EQ(LevelMenu::LevelType, T::Hangman);
}

} // namespace
} // namespace Quillane
