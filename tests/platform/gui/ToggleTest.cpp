/*
 * Checks toggles that share a group, and one without. Clicks or calls from code switch them, and a
 * listener on each grouped toggle writes its changes into one shared list, so the tests see both
 * the final states and the order of the events.
 */
#include "platform/gui/Toggle.h"
#include "GuiFixture.h"
#include "platform/gui/ToggleGroup.h"

namespace Quillane {
namespace {

class ToggleGroupTest : public GuiFixture {
protected:
    ToggleGroupTest() {
        group = &root().gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The toggles start at x 0, 100 and 200 and are 80 wide, so a click at x 40 hits the
            // first and one at 140 the second.
            auto& toggle = Add<Toggle>(root(), "toggle" + std::to_string(i), {float(i) * 100, 0, 80, 80});
            toggle.gameObject().AddComponent<Image>();
            auto& check =
                Add<Image>(static_cast<RectTransform&>(toggle.transform()), "check", {10, 10, 60, 60});
            check.SetRaycastTarget(false);
            toggle.SetGraphic(&check);
            toggle.SetGroup(group);
            // Each entry is the index with + for on or - for off; the index is captured by value
            // because the loop variable changes.
            toggle.onValueChanged.Subscribe(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&toggle);
        }
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (auto* t : toggles)
            states.push_back(t->isOn());
        return states;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, OneOnAtATime) {
    Click({40, 40});
    Click({140, 40});
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The toggle that was on reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleGroupTest, LastOneOnStaysOnUnlessSwitchOffIsAllowed) {
    Click({140, 40});
    Click({140, 40});
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    group->SetAllowSwitchOff(true);
    Click({140, 40});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The second click changed nothing, so it left no entry; only the click after switching off
    // was allowed adds "1-".
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleGroupTest, SettingFromCodeKeepsTheRule) {
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    // Turning all off does notify, hence "2-"; the silent change of toggle 1 leaves no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+", "2-"}));
}

TEST_F(ToggleGroupTest, CheckMarkShowsOnlyWhenOn) {
    toggles[0]->SetIsOn(true);
    // Half a second lets any fade of the check mark finish before its alpha is compared exactly.
    Step(0.5);
    EXPECT_EQ(toggles[0]->graphic()->tint().a, 1);
    EXPECT_EQ(toggles[1]->graphic()->tint().a, 0);
}

TEST_F(GuiFixture, ToggleWithoutGroupFlipsOnEachClick) {
    auto& toggle = Add<Toggle>(root(), "toggle", {0, 0, 50, 50});
    toggle.gameObject().AddComponent<Image>();
    Click({25, 25});
    EXPECT_TRUE(toggle.isOn());
    Click({25, 25});
    EXPECT_FALSE(toggle.isOn());
}

} // namespace
} // namespace Quillane
