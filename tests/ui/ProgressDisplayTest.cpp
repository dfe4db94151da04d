/*
 * Checks two components that draw from a few settings: a row of progress marks and a line bent
 * along a curve. ProgressDisplayTest fills the display's fields while its object is inactive, so
 * the first drawing already uses the test's values. The marks are examined as children of the
 * display's transform, the curve as the points found in the LineRenderer after a frame.
 */
#include "ui/ProgressDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/LineRenderer.h"
#include "ui/BezierLineRenderer.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

const Color Selected{1, 0, 0, 1};
const Color Default{0, 0, 1, 1};

class ProgressDisplayTest : public ::testing::Test {
protected:
    // A startStep of -1 lies before the first mark, so no mark is selected.
    ProgressDisplay& Make(int startStep, int steps) {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Progress");
        object.SetActive(false);
        auto& display = object.AddComponent<ProgressDisplay>();
        display.m_startStep = startStep;
        display.m_numberOfSteps = steps;
        display.m_selectedColor = Selected;
        display.m_defaultColor = Default;
        object.SetActive(true);
        return display;
    }
    Engine engine;
};

TEST_F(ProgressDisplayTest, MakesTheMarksItLacksAllDefaultBeforeAnyStep) {
    ProgressDisplay& display = Make(-1, 3);
    Transform& row = display.transform();
    ASSERT_EQ(row.childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        char name[16];
        // Marks are numbered from 0 in three digits, the first being "Item 000"; eight characters
        // and the terminator fit in the 16 bytes.
        std::snprintf(name, sizeof name, "Item %03d", i);
        EXPECT_EQ(row.GetChild(i).gameObject().name(), name);
        EXPECT_EQ(row.GetChild(i).gameObject().GetComponent<Image>()->color(), Default);
    }
    display.SetCurrentStep(1);
    EXPECT_EQ(row.GetChild(1).gameObject().GetComponent<Image>()->color(), Selected);
    EXPECT_EQ(row.GetChild(0).gameObject().GetComponent<Image>()->color(), Default);
    engine.Step(0.1); // Start draws again without adding marks
    EXPECT_EQ(row.childCount(), 3);
}

TEST_F(ProgressDisplayTest, FewerStepsHideTheExtraMarks) {
    ProgressDisplay& display = Make(0, 4);
    // Marks for four steps exist by now. Drawing again with two keeps all four children and
    // switches off those from index 2 on.
    display.m_numberOfSteps = 2;
    display.SetCurrentStep(0);
    Transform& row = display.transform();
    ASSERT_EQ(row.childCount(), 4);
    EXPECT_TRUE(row.GetChild(1).gameObject().activeSelf());
    EXPECT_FALSE(row.GetChild(2).gameObject().activeSelf());
    EXPECT_FALSE(row.GetChild(3).gameObject().activeSelf());
}

TEST(BezierLine, FollowsTheCurveThroughItsThreePoints) {
    Engine engine;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& c = GameObject::Create("C");
    a.transform().SetPosition({0, 0, 0});
    b.transform().SetPosition({1, 2, 0});
    c.transform().SetPosition({2, 0, 0});
    GameObject& object = GameObject::Create("Line");
    auto& line = object.AddComponent<LineRenderer>();
    auto& curve = object.AddComponent<BezierLineRenderer>();
    curve.point0 = a.transform();
    curve.point1 = b.transform();
    curve.point2 = c.transform();
    // Four divisions give five points, at t = 0, 0.25, 0.5, 0.75 and 1. At 0.5 the three points
    // weigh 0.25, 0.5 and 0.25, so x = 0.5 × 1 + 0.25 × 2 = 1 and y = 0.5 × 2 = 1.
    curve.divisions = 4;
    engine.Step(0.1);
    ASSERT_EQ(line.positionCount(), 5);
    EXPECT_EQ(line.GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line.GetPosition(2), Vector3(1, 1, 0)); // the middle: halfway to the control point
    EXPECT_EQ(line.GetPosition(4), Vector3(2, 0, 0));
    curve.divisions = 0; // no division by zero: one segment
    engine.Step(0.1);
    EXPECT_EQ(line.positionCount(), 2);
}

} // namespace
} // namespace Quillane
