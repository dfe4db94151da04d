// Frame time of paint while a finger draws one long stroke with the big brush: every frame adds a point
// to the stroke and moves the sparkles. The stroke grows to 1200 points, a spiral over the page: drawn
// as one line each frame its cost would grow with it; the page's stroke cache keeps it flat. Headless,
// with SDL's software renderer at 1280×800, as a window would draw it.

#include "games/paint/DrawLine.h"
#include "games/paint/PaintScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace Quillane;

constexpr int FRAMES = 1200;

DrawLine* Page() {
    GameObject* page = GameObject::Find("Page");
    return page ? page->GetComponent<DrawLine>() : nullptr;
}

// The finger's place at frame k: a spiral from the centre out to the page's edges.
Vector2 Finger(int k) {
    const float t = static_cast<float>(k) / FRAMES;
    const float angle = t * 6 * 6.2831853f;
    const float radius = 0.3f + 3.8f * t;
    return Camera::main()
        ->WorldToScreenPoint({radius * 1.4f * std::cos(angle), radius * std::sin(angle), 0})
        .xy();
}

void BM_PaintLongStroke(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataFolder::Override(std::filesystem::temp_directory_path() / "quillane-bench-paint");
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    LevelData::ResetCache();
    Engine engine;
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene(LevelData::GetSceneName(ELevelType::Paint), &BuildPaintScene);
    SceneManager::RegisterScene("Skate", [](Scene&) {});

    LevelSession::Instance()->StartSession(ELevelType::Paint, 1);
    for (int i = 0; i < 600 && !Page(); ++i)
        platform.Step();
    if (!Page()) {
        state.SkipWithError("the paint scene did not load");
        return;
    }
    platform.Step();
    if (std::getenv("PENCIL") == nullptr) Page()->IncreaseWidth();
    int k = 0;
    platform.Press(Finger(k));
    platform.Step();
    std::vector<double> frames;
    for (auto _ : state) {
        platform.MoveTo(Finger(++k));
        const std::int64_t start = Time::MonotonicNs();
        platform.Step();
        frames.push_back(static_cast<double>(Time::MonotonicNs() - start) / 1e6);
    }
    platform.Release();
    platform.Step();
    if (Page()->strokes().size() != 1) state.SkipWithError("the finger did not draw one stroke");
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
    }
}
BENCHMARK(BM_PaintLongStroke)->Unit(benchmark::kMillisecond)->Iterations(FRAMES - 1);

} // namespace

BENCHMARK_MAIN();
