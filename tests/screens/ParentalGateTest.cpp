/*
 * Checks the gate that asks for a birth year before a child can go further: first its age rule and
 * its title text on their own, then the gate itself built in a small scene. Digits enter through
 * Add, the fourth one submits the year, and the outcome comes back through the Closed event and,
 * for a gate opened with an address, through openURL. The fixture replaces the clock and openURL,
 * so results do not depend on the day and no browser opens.
 */
#include "screens/ParentalGate.h"
#include "screens/ParentalGatePanel.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Quillane {
namespace {

using namespace std::chrono;

// Only the years are subtracted, and 18 to 100 passes: in 2026, 2008 gives 18 and 1926 gives 100,
// while 2009 gives 17 and 1925 gives 101. Future years and 0 fall outside as well.
TEST(ParentalGateSettings, AdultsUpToAPlausibleAgePass) {
    const ParentalGateSettings settings;
    const struct {
        int year;
        bool accepted;
    } cases[] = {{2008, true},  {2009, false}, {1990, true}, {1926, true}, {1925, false},
                 {2026, false}, {2031, false}, {0, false},   {9999, false}};
    for (const auto& c : cases)
        EXPECT_EQ(settings.Accepts(c.year, 2026), c.accepted) << c.year;
}

// Every closed pair is replaced along with its brackets. A title with no pair, or with a bracket
// left open, comes back unchanged and without the line.
TEST(ParentalGateTitle, TheBracketedPartTakesTheLine) {
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"[Pour accéder,] merci :", "Pour créer un profil, merci :"},
        {"Sans crochets", "Sans crochets"},
        {"Avant [a] milieu [b] fin", "Avant Pour créer un profil, milieu Pour créer un profil, fin"},
        {"Ouvert [sans fin", "Ouvert [sans fin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParentalGate::ReplaceBracketed(c.title, "Pour créer un profil,"), c.expected) << c.title;
}

class ParentalGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        // Fixes the current year at 2026, on which the ages in these tests depend.
        Time::SetWallClock([] { return sys_days{2026y / December / 22}; });
        SceneManager::RegisterScene("Gate", [](Scene& scene) { BuildParentalGate(scene); });
        SceneManager::LoadScene("Gate");
        // The gate is looked up only after a first step, once the loaded scene has started.
        engine.Step(1.0 / 60);
        gate = ParentalGate::Singleton();
        ASSERT_NE(gate, nullptr);
        gate->openURL = [this](const std::string& url) { opened.push_back(url); };
        gate->Closed.Subscribe([this](bool success) { closed.push_back(success); });
    }
    // The clock is shared by the whole process, so the fixed date must not stay for the tests that
    // follow.
    void TearDown() override { Time::SetWallClock(nullptr); }

    void Type(const std::vector<int>& digits) {
        for (int d : digits)
            gate->Add(d);
    }
    // Joins the digit labels in order, an empty place reading "_": after 1 and 9 it gives "19__".
    std::string Shown() const {
        std::string s;
        for (const auto& label : gate->m_yearInputs)
            s += label->text();
        return s;
    }

    Engine engine;
    ParentalGate* gate = nullptr;
    std::vector<bool> closed;
    std::vector<std::string> opened;
};

TEST_F(ParentalGateTest, HiddenUntilOpenedThenShowsTheLineAndFourBlanks) {
    EXPECT_FALSE(gate->IsShown());
    gate->Open("Pour créer un profil,");
    EXPECT_TRUE(gate->IsShown());
    EXPECT_EQ(gate->m_title->text(), "Pour créer un profil, merci de renseigner votre année de naissance :");
    EXPECT_EQ(Shown(), "____");
    EXPECT_EQ(gate->caretPosition(), 0);
}

TEST_F(ParentalGateTest, FourDigitsSubmitAtOnce) {
    // In 2026 these years give ages of 46, 6, 915 and 18.
    const struct {
        std::vector<int> digits;
        bool success;
    } cases[] = {{{1, 9, 8, 0}, true}, {{2, 0, 2, 0}, false}, {{1, 1, 1, 1}, false}, {{2, 0, 0, 8}, true}};
    for (const auto& c : cases) {
        closed.clear();
        gate->Open("Pour créer un profil,");
        Type(c.digits);
        // No step runs in between: the fourth Add closes the gate and raises Closed before it
        // returns.
        EXPECT_FALSE(gate->IsShown());
        EXPECT_EQ(closed, std::vector<bool>{c.success});
    }
}

TEST_F(ParentalGateTest, RemoveMovesBackAndClearsButNotBeforeTheFirstDigit) {
    gate->Open("x");
    // With the caret at 0 there is nothing to remove, and it must not go negative.
    gate->Remove();
    EXPECT_EQ(gate->caretPosition(), 0);
    Type({1, 9});
    EXPECT_EQ(Shown(), "19__");
    gate->Remove();
    EXPECT_EQ(Shown(), "1___");
    EXPECT_EQ(gate->caretPosition(), 1);
    // Completes the 1 that was left into 1975, which shows that the removed 9 is really gone from
    // the year.
    Type({9, 7, 5});
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(ParentalGateTest, CancellingAfterThreeDigitsClosesAsFailed) {
    gate->Open("x");
    Type({1, 9, 8});
    // Cancelling goes through Error, which reports a failure even though the year is incomplete.
    gate->Error();
    EXPECT_FALSE(gate->IsShown());
    EXPECT_EQ(closed, std::vector<bool>{false});
    gate->Error(); // closed already: nothing more is raised
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ParentalGateTest, ASecondOpenKeepsTheDigits) {
    gate->Open("Pour créer un profil,");
    Type({1, 9});
    // Opening a gate that is already open must not throw away what has been typed.
    gate->Open("Pour accéder au lien");
    EXPECT_EQ(Shown(), "19__");
    EXPECT_EQ(gate->caretPosition(), 2);
}

TEST_F(ParentalGateTest, OnlyAPassedGateOpensItsWebAddressAndEachIsForgotten) {
    // The first case fails on age, 2025 giving 1. The last two pass the gate, but their addresses
    // are not web ones and must not be opened.
    const struct {
        const char* url;
        std::vector<int> digits;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://quillane.example/aide", {2, 0, 2, 5}, {}},
        {"https://quillane.example/aide", {1, 9, 8, 0}, {"https://quillane.example/aide"}},
        {"file:///etc/passwd", {1, 9, 8, 0}, {}},
        {"mailto:a@b.fr", {1, 9, 8, 0}, {}},
    };
    for (const auto& c : cases) {
        opened.clear();
        gate->OpenAndGoToURL("Pour accéder au lien", c.url);
        Type(c.digits);
        EXPECT_EQ(opened, c.opened) << c.url;
        // Forgotten whether the gate was passed or not, and also when the address was refused.
        EXPECT_TRUE(gate->urlToOpen().empty());
    }
    gate->Open("Pour créer un profil,"); // no address left from before
    Type({1, 9, 8, 0});
    EXPECT_TRUE(opened.empty());
}

TEST_F(ParentalGateTest, ASecondGateInTheSceneDestroysItself) {
    Scene& scene = SceneManager::GetActiveScene();
    BuildParentalGate(scene);
    // Gives the second gate a frame to notice the first and remove itself.
    engine.Step(1.0 / 60);
    EXPECT_EQ(ParentalGate::Singleton(), gate);
    EXPECT_EQ(GameObject::FindObjectsOfType<ParentalGate>().size(), 1u);
}

} // namespace
} // namespace Quillane
