/*
 * Drives the GUI with simulated mouse and keyboard input and checks which object reacts. The
 * fixture's helpers feed the input and step the engine, so its effects can be checked as soon as
 * they return. The pointer hits graphics such as Image, and the event then goes to a handler on
 * that object or on one of its parents. Boxes are given by their bottom-left corner and size at
 * one pixel a unit, so a test's points can be compared with them directly.
 */
#include "GuiFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Mask.h"

namespace Quillane {
namespace {

struct ClickCase {
    std::string name;
    Vector2 press;
    Vector2 release;
    bool interactable;
    int clicks;
};

// GuiFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class ButtonClick : public GuiFixture, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, ClicksOnlyOnPressAndReleaseOnIt) {
    auto& c = GetParam();
    auto& button = Add<Button>(root(), "button", {100, 100, 200, 80});
    // A button draws nothing itself. Without this image the pointer would find nothing to hit.
    button.gameObject().AddComponent<Image>();
    button.SetInteractable(c.interactable);
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Press(c.press);
    // The pointer arrives in a frame of its own, still pressed, before the button is let go.
    MoveTo(c.release);
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks);
}

// The button covers x from 100 to 300 and y from 100 to 180, so ReleasedAtTheEdge lets go exactly
// on its far corner, which still counts as on it.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         testing::Values(ClickCase{"OnIt", {150, 120}, {160, 130}, true, 1},
                                         ClickCase{"PressedOutside", {50, 50}, {150, 120}, true, 0},
                                         ClickCase{"ReleasedOutside", {150, 120}, {400, 400}, true, 0},
                                         ClickCase{"ReleasedAtTheEdge", {150, 120}, {300, 180}, true, 1},
                                         ClickCase{"NotInteractable", {150, 120}, {150, 120}, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GuiFixture, TopMostGraphicTakesTheClick) {
    auto& below = Add<Button>(root(), "below", {0, 0, 200, 200});
    below.gameObject().AddComponent<Image>();
    // Added later under the same parent, so it lies on top. It covers 50 to 150 both ways:
    // (100,100) is in both buttons, (10,10) only in the lower one.
    auto& above = Add<Button>(root(), "above", {50, 50, 100, 100});
    above.gameObject().AddComponent<Image>();
    std::vector<std::string> clicked;
    below.onClick.Subscribe([&] { clicked.push_back("below"); });
    above.onClick.Subscribe([&] { clicked.push_back("above"); });
    Click({100, 100});
    Click({10, 10});
    EXPECT_EQ(clicked, (std::vector<std::string>{"above", "below"}));
}

TEST_F(GuiFixture, HigherCanvasIsOnTop) {
    auto& back = Add<Button>(root(), "back", {0, 0, 200, 200});
    back.gameObject().AddComponent<Image>();
    auto& top = GameObject::CreateWithTransform<RectTransform>("Top");
    auto& topCanvas = top.AddComponent<Canvas>();
    // The same scale mode as the fixture's canvas, so both buttons cover the same pixels and only
    // the sorting order decides.
    topCanvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    topCanvas.SetSortingOrder(5);
    auto& front = Add<Button>(topCanvas.rectTransform(), "front", {0, 0, 200, 200});
    front.gameObject().AddComponent<Image>();
    int backClicks = 0, frontClicks = 0;
    back.onClick.Subscribe([&] { ++backClicks; });
    front.onClick.Subscribe([&] { ++frontClicks; });
    Click({100, 100});
    // Top now lies under the fixture's canvas, so the same point reaches the other button. One
    // click each also shows that a click is not delivered to both.
    topCanvas.SetSortingOrder(-1);
    Click({100, 100});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(GuiFixture, ClickReachesTheButtonThroughItsLabelsParent) {
    // The graphic hit is a child without handlers: the event goes up to the button.
    auto& button = Add<Button>(root(), "button", {0, 0, 200, 100});
    // The cast holds because Add creates its objects with a RectTransform. The icon covers 10 to
    // 60 both ways, so (20,20) hits it.
    Add<Image>(static_cast<RectTransform&>(button.transform()), "icon", {10, 10, 50, 50});
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Click({20, 20});
    Click({150, 50}); // the button has no graphic of its own: nothing there catches the pointer
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiFixture, CanvasGroupThatDoesNotBlockLetsRaysThrough) {
    auto& below = Add<Button>(root(), "below", {0, 0, 200, 200});
    below.gameObject().AddComponent<Image>();
    auto& panel = Box(root(), "panel", {0, 0, 200, 200});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    auto& above = Add<Button>(panel, "above", {0, 0, 200, 200});
    above.gameObject().AddComponent<Image>();
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.Subscribe([&] { ++belowClicks; });
    above.onClick.Subscribe([&] { ++aboveClicks; });
    Click({100, 100});
    // The group speaks for everything below it, so the button in the panel stops catching rays
    // although its own settings did not change.
    group.SetBlocksRaycasts(false);
    Click({100, 100});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(events->Raycast({100, 100}), &below.gameObject());
}

TEST_F(GuiFixture, NonInteractableCanvasGroupDisablesButtonsButStillBlocks) {
    auto& below = Add<Button>(root(), "below", {0, 0, 200, 200});
    below.gameObject().AddComponent<Image>();
    auto& panel = Box(root(), "panel", {0, 0, 200, 200});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    // Set before the button exists, so the button has to pick up the group's state when it is
    // added, not only when the group changes.
    group.SetInteractable(false);
    auto& above = Add<Button>(panel, "above", {0, 0, 200, 200});
    above.gameObject().AddComponent<Image>();
    int clicks = 0;
    below.onClick.Subscribe([&] { ++clicks; });
    // Both buttons count into the same variable: zero means the upper one ignored the click and
    // still kept it from the lower one.
    above.onClick.Subscribe([&] { ++clicks; });
    Click({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(above.IsInteractable());
    EXPECT_EQ(above.currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(GuiFixture, MaskHidesChildrenFromThePointerOutsideIt) {
    auto& viewport = Add<Image>(root(), "viewport", {0, 0, 100, 100});
    viewport.gameObject().AddComponent<Mask>();
    auto& inside = Add<Button>(viewport.rectTransform(), "wide", {0, 0, 300, 100});
    inside.gameObject().AddComponent<Image>();
    EXPECT_EQ(events->Raycast({50, 50}), &inside.gameObject());
    // (200,50) is inside the child, which is 300 wide, but outside the 100 wide mask, so the child
    // cannot be hit there.
    EXPECT_EQ(events->Raycast({200, 50}), nullptr);
}

TEST_F(GuiFixture, ButtonTintFollowsItsState) {
    auto& button = Add<Button>(root(), "button", {0, 0, 100, 100});
    auto& image = button.gameObject().AddComponent<Image>();
    ColorBlock colors;
    colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = Color{0.2f, 0.2f, 0.2f, 0.5f};
    // Without a fade the tint changes at once. With one, the checks could read a color halfway
    // between two states.
    colors.fadeDuration = 0;
    button.SetTargetGraphic(&image);
    button.SetColors(colors);
    Press({50, 50});
    EXPECT_EQ(image.tint(), colors.pressedColor);
    Release({50, 50});
    button.SetInteractable(false);
    EXPECT_EQ(image.tint(), colors.disabledColor);
    // The state color is kept apart in the tint, so the image's own color comes through unchanged.
    EXPECT_EQ(image.color(), Color::White);
}

TEST_F(GuiFixture, TabSelectsButtonsInOrderAndEnterPressesTheSelectedOne) {
    std::vector<std::string> clicked;
    for (std::string name : {"first", "second", "third"}) {
        // These buttons have no image and lie on top of each other; the keyboard goes by their
        // order and needs no hit.
        auto& button = Add<Button>(root(), name, {0, 0, 10, 10});
        button.onClick.Subscribe([&clicked, name] { clicked.push_back(name); });
        if (name == "second") button.SetInteractable(false); // skipped by Tab
    }
    PressKey(KeyCode::Tab);
    PressKey(KeyCode::Return);
    PressKey(KeyCode::Tab);
    PressKey(KeyCode::Return);
    PressKey(KeyCode::Tab); // wraps around
    PressKey(KeyCode::Return);
    // The three Tabs select first, then third because second is not interactable, then first
    // again.
    EXPECT_EQ(clicked, (std::vector<std::string>{"first", "third", "first"}));
}

TEST_F(GuiFixture, TabOrderSurvivesHidingAndShowing) {
    std::vector<GameObject*> buttons;
    for (std::string name : {"a", "b", "c"})
        buttons.push_back(&Add<Button>(root(), name, {0, 0, 10, 10}).gameObject());
    buttons[0]->SetActive(false);
    // Coming back must not put "a" behind "b" and "c". The first Tab would select "b" if the order
    // were that of activation.
    buttons[0]->SetActive(true);
    PressKey(KeyCode::Tab);
    EXPECT_EQ(events->currentSelectedGameObject(), buttons[0]);
}

TEST_F(GuiFixture, MouseHoverHighlightsAndLeavingRestores) {
    auto& button = Add<Button>(root(), "button", {0, 0, 100, 100});
    auto& image = button.gameObject().AddComponent<Image>();
    ColorBlock colors;
    colors.highlightedColor = Color::Yellow;
    colors.fadeDuration = 0;
    // No target graphic is set, so the button tints the image on its own object.
    button.SetColors(colors);
    MoveTo({50, 50});
    EXPECT_EQ(image.tint(), Color::Yellow);
    // Nothing lies at this point, so the pointer leaves the button without entering another
    // object.
    MoveTo({500, 500});
    EXPECT_EQ(image.tint(), Color::White);
}

TEST_F(GuiFixture, GroupIgnoringItsParentsStaysInteractable) {
    auto& outer = Box(root(), "outer", {0, 0, 200, 200});
    outer.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    auto& inner = Box(outer, "inner", {0, 0, 200, 200});
    auto& group = inner.gameObject().AddComponent<CanvasGroup>();
    auto& button = Add<Button>(inner, "button", {0, 0, 100, 100});
    // The button's own flag is on; the outer group switches it off through the inner one.
    EXPECT_FALSE(button.IsInteractable());
    // The walk up the groups now ends at the inner group, which is interactable itself.
    group.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(GuiFixture, GraphicOnAPlainTransformIsReportedAndLeftOut) {
    LogCapture capture;
    // Create gives a plain Transform, which has a position but no rectangle to draw in or to hit.
    auto& plain = GameObject::Create("plain");
    plain.transform().SetParent(&root(), false);
    plain.AddComponent<Button>();
    plain.AddComponent<Image>();
    EXPECT_TRUE(capture.Contains("needs a RectTransform"));
    EXPECT_EQ(events->Raycast({0, 0}), nullptr);
}

// Records the drag events it gets.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> events;
    // Position of the latest event, whichever of the three kinds it was.
    Vector2 last;
    void OnBeginDrag(PointerEventData& e) override { events.push_back("begin"), last = e.position; }
    void OnDrag(PointerEventData& e) override { events.push_back("drag"), last = e.position; }
    void OnEndDrag(PointerEventData& e) override { events.push_back("end"), last = e.position; }
};

TEST_F(GuiFixture, DragBeginsPastTheThresholdAndCancelsAChildsClick) {
    auto& area = Add<Image>(root(), "area", {0, 0, 400, 400});
    auto& recorder = area.gameObject().AddComponent<DragRecorder>();
    // The button handles clicks but not drags, so a press on it can become a click here or a drag
    // on the area around it.
    auto& button = Add<Button>(area.rectTransform(), "button", {50, 50, 100, 100});
    button.gameObject().AddComponent<Image>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Press({100, 100});
    MoveTo({105, 100}); // under the threshold
    EXPECT_TRUE(recorder.events.empty());
    MoveTo({130, 100});
    MoveTo({140, 100});
    Release({140, 100});
    // The move to 130 is 30 pixels from the press and gives both "begin" and the first "drag"; the
    // move to 140 gives the second. The release does not move the pointer, so it adds only "end".
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(recorder.last, (Vector2{140, 100}));
    // (140,100) is still on the button, which ends at 150, so it is the drag that cancels the
    // click and not the place of release.
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace Quillane
