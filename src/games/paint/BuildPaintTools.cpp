/*
 * Builds the tool and ink buttons under one front canvas and registers them in its containers.
 * Each is a sliding button whose tap first moves the button, then calls DrawLine. DrawLine passes
 * its current tool and ink to the canvas on each update, so the buttons don't report to the canvas
 * themselves. The buttons marked as selected at the start must match the tool and ink that
 * DrawLine::Start chooses.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "games/paint/DrawLine.h"
#include "games/paint/MovePaintTool.h"
#include "games/paint/PaintFrontCanvas.h"
#include "games/paint/PaintLayout.h"
#include "games/paint/PaintSceneParts.h"
#include "games/paint/PaintSortingOrders.h"
#include "games/paint/PaintTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

#include <functional>

namespace Quillane {

namespace {

// A sliding button under the front canvas: a tap slides it and runs `action`.
MovePaintTool& SlidingButton(GameObject& parent, SceneArt& art, const char* name, const PaintButtonLayout& at,
                             LayoutPoint slide, bool scale, std::function<void()> action) {
    GameObject& object = Child(name, parent.transform(), at.position.ToVector3());
    AddSprite(object, art.Get(at.picture, at.width), PaintSortingOrders::Buttons);
    MovePaintTool& move = object.AddComponent<MovePaintTool>();
    // The slide is relative to the resting place: a button at (-5, 1) with a slide of (0.5, 0) is
    // selected at (-4.5, 1).
    move.SelectedPosition = {at.position.x + slide.x, at.position.y + slide.y};
    move.shouldScale = scale;
    WorldButton& button = object.AddComponent<WorldButton>();
    button.size = {at.width, at.width};
    Ref<MovePaintTool> self(move);
    // The action is called without a test, so callers must pass a real function; calling an empty
    // std::function throws.
    button.onClick = [self, action = std::move(action)] {
        if (self) self->Toggle();
        action();
    };
    return move;
}

} // namespace

PaintFrontCanvas& BuildPaintTools(Scene& scene, SceneArt& art, DrawLine& page,
                                  const PaintToolsLayout& layout) {
    GameObject& front = GameObject::Create("PaintFrontCanvas", scene);
    PaintFrontCanvas& canvas = front.AddComponent<PaintFrontCanvas>();
    Ref<DrawLine> owner(page);

    const std::array<const char*, 4> toolNames{"BigBrush", "LittleBrush", "Pencil", "Eraser"};
    // Names, tools and slots are three arrays read with the same index, so their order must stay
    // the same, as must that of the layout's tools. The method names don't all match the buttons:
    // DecreaseWidth selects the pencil and ChangeColorToBlue the eraser.
    const std::array<std::pair<ETools, void (DrawLine::*)()>, 4> tools{
        {{ETools::BigBrush, &DrawLine::IncreaseWidth},
         {ETools::LittleBrush, &DrawLine::NormalWidth},
         {ETools::Pencil, &DrawLine::DecreaseWidth},
         {ETools::Eraser, &DrawLine::ChangeColorToBlue}}};
    std::array<Ref<PaintTool>*, 4> slots{
        &canvas._uIToolsContainer._bigBrush, &canvas._uIToolsContainer._littleBrush,
        &canvas._uIToolsContainer._pencil, &canvas._uIToolsContainer._eraser};
    // Stops at the shorter of the two lists: a layout with three tools builds no eraser button and
    // leaves its slot unset.
    for (std::size_t k = 0; k < tools.size() && k < layout.tools.size(); ++k) {
        const auto action = tools[k].second;
        MovePaintTool& move = SlidingButton(front, art, toolNames[k], layout.tools[k], layout.toolSlide,
                                            layout.toolScale, [owner, action] {
                                                if (owner) (owner.get()->*action)();
                                            });
        PaintTool& tool = move.gameObject().AddComponent<PaintTool>();
        tool.tool = tools[k].first;
        tool._movePaintTool = move;
        // The pencil matches DrawLine::Start, which ends by calling DecreaseWidth.
        move.startSelected = tool.tool == ETools::Pencil;
        *slots[k] = tool;
    }

    // Only a warning: the buttons are still built, and with a spacing of 0 they would all lie on
    // the first one.
    if (layout.colorSpacing <= 0) Log::Warning("Paint layout: the inks overlap");
    const std::array<const char*, 7> inkNames{"GreenInk", "YellowInk", "OrangeInk", "RedInk",
                                              "PinkInk",  "PurpleInk", "BlueInk"};
    // The loop runs over the palette, so inkNames needs a name for each of its colours, in the
    // same order.
    for (std::size_t k = 0; k < DrawLine::Palette.size(); ++k) {
        // The inks run downwards from firstColor: with a first y of 3 and a spacing of 0.9, the
        // third ink (k = 2) is at 1.2.
        const PaintButtonLayout at{
            {layout.firstColor.x, layout.firstColor.y - layout.colorSpacing * static_cast<float>(k)},
            layout.colorPicture,
            layout.colorWidth};
        const Color color = DrawLine::Palette[k];
        MovePaintTool& move =
            SlidingButton(front, art, inkNames[k], at, layout.colorSlide, layout.colorScale, [owner, color] {
                if (owner) owner->ChangeDrawingColor(color);
            });
        // The inks share one picture, and this tint is what tells them apart.
        move.GetComponent<SpriteRenderer>()->SetColor(color);
        // The first ink has the same colour values as DrawLine's _drawingColor, which its Start
        // selects.
        move.startSelected = k == 0;
        canvas._colorPicker._colorButtons.emplace_back(move);
    }

    GameObject& dot = Child("ColorDot", front.transform(), layout.dot.position.ToVector3());
    canvas._colorPicker._colorDot =
        AddSprite(dot, art.Get(layout.dot.picture, layout.dot.width), PaintSortingOrders::Buttons);
    return canvas;
}

} // namespace Quillane
