// Frame cost of a menu-like screen: a title, and a scroll view holding a grid of 60 buttons, each
// with a picture and a label. Layout, raycasts and event dispatch run every frame; the second
// benchmark also draws with SDL's software renderer at 1280 x 800 through the headless platform.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Quillane {
namespace {

// Makes a named object whose transform is a RectTransform from the start, which is what makes the
// downcast below valid, and hangs it under the given parent. BuildMenu gets every rect under the
// canvas from here.
RectTransform& Child(RectTransform& parent, const std::string& name) {
    auto& object = GameObject::CreateWithTransform<RectTransform>(name);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    return rect;
}

// Both benchmarks construct an Engine first and call this once before their loop, so building the
// menu stays out of the timings.
void BuildMenu() {
    auto& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& root = canvas.rectTransform();
    auto& title = Child(root, "title");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({0, 120});
    auto& label = title.gameObject().AddComponent<Text>();
    label.SetFontSize(64);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetText("Choisis un <b>niveau</b> !");
    auto& view = Child(root, "view");
    view.SetAnchors({0, 0}, {1, 1});
    // With a 120-high title at the top, the 140 inset leaves a gap of 20 between title and view.
    view.SetOffsetMax({-40, -140});
    view.SetOffsetMin({40, 40});
    view.gameObject().AddComponent<Image>().SetColor({0.9f, 0.95f, 1, 1});
    view.gameObject().AddComponent<Mask>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = Child(view, "content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // On a canvas 800 high the view keeps 800 - 140 - 40 = 620, so content of 1400 leaves
    // something to scroll.
    content.SetSizeDelta({0, 1400});
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({180, 200});
    grid.SetSpacing({20, 20});
    scroll.SetContent(&content);
    for (int i = 0; i < 60; ++i) {
        auto& cell = Child(content, "level" + std::to_string(i));
        cell.gameObject().AddComponent<Image>().SetColor({1, 0.8f, 0.3f, 1});
        cell.gameObject().AddComponent<Button>();
        auto& caption = Child(cell, "caption");
        caption.Stretch();
        auto& text = caption.gameObject().AddComponent<Text>();
        text.SetFontSize(36);
        text.SetAlignment(TextAnchor::MiddleCenter);
        // Names count from 0 and captions from 1: "level0" shows "Niveau 1". The differing numbers
        // give each button its own text.
        text.SetText("Niveau " + std::to_string(i + 1));
    }
}

void BM_MenuEventsAndLayout(benchmark::State& state) {
    Engine engine;
    BuildMenu();
    // The pointer is placed once, ahead of the timed loop, and rests at the middle of a 1280 x 800
    // screen, inside the scroll view.
    engine.input().MouseMove({640, 400});
    for (auto _ : state)
        engine.Step(1.0 / 60);
}
BENCHMARK(BM_MenuEventsAndLayout)->Unit(benchmark::kMicrosecond);

// Same menu and pointer position as the benchmark above, but stepped through the platform, so the
// difference between the two results comes mainly from drawing. Being declared after the engine,
// the platform is destroyed before it.
void BM_MenuFrameDrawn(benchmark::State& state) {
    Engine engine;
    HeadlessPlatform platform(engine);
    BuildMenu();
    platform.MoveTo({640, 400});
    for (auto _ : state)
        platform.Step();
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quillane

BENCHMARK_MAIN();
