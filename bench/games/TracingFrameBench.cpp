// Frame time of letter tracing while a finger follows the l's one long stroke (about 900 letter units):
// every frame finds the finger's place in the stroke's window, repaints the stroke's colours and moves the
// cursor and the sparkles. Headless, with SDL's software renderer at 1280×800, as a window would draw it.

#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersLineDisplay.h"
#include "games/tracing/WritingLettersScene.h"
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
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace Quillane;

constexpr int LETTER_L = 5;
constexpr float STEP = 8; // letter units the finger moves each frame

WritingLettersCharacter* Letter() {
    GameObject* letter = GameObject::Find("Letter");
    return letter ? letter->GetComponent<WritingLettersCharacter>() : nullptr;
}

bool Ready() {
    return Letter() && !Letter()->lines().empty();
}

Vector2 OnStroke(const WritingLettersLineDisplay& line, float distance) {
    return Camera::main()->WorldToScreenPoint(line.WorldPoint(line.path().GetPointAtDistance(distance))).xy();
}

void BM_TracingLongStroke(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataFolder::Override(std::filesystem::temp_directory_path() / "quillane-bench-tracing");
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    LevelData::ResetCache();
    Engine engine;
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene(LevelData::GetSceneName(ELevelType::WritingLetters),
                                &BuildWritingLettersScene);
    SceneManager::RegisterScene("Skate", [](Scene&) {});

    LevelSession::Instance()->StartSession(ELevelType::WritingLetters, LETTER_L);
    for (int i = 0; i < 600 && !Ready(); ++i)
        platform.Step();
    if (!Ready()) {
        state.SkipWithError("the tracing scene did not load");
        return;
    }
    const WritingLettersLineDisplay& line = *Letter()->lines()[0];
    const float length = line.path().length();
    float distance = 0;
    platform.Press(OnStroke(line, 0));
    platform.Step();
    std::vector<double> frames;
    for (auto _ : state) {
        // Short of the end tolerance the stroke would complete and the level end: start over instead.
        if (distance + STEP > length - 60) {
            state.PauseTiming();
            platform.Release();
            platform.Step();
            Letter()->Clear();
            distance = 0;
            platform.Press(OnStroke(line, 0));
            platform.Step();
            state.ResumeTiming();
        }
        distance += STEP;
        platform.MoveTo(OnStroke(line, distance));
        const std::int64_t start = Time::MonotonicNs();
        platform.Step();
        frames.push_back(static_cast<double>(Time::MonotonicNs() - start) / 1e6);
    }
    if (Letter()->currentLineProgress() <= 0) state.SkipWithError("the finger did not trace");
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
    }
}
BENCHMARK(BM_TracingLongStroke)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
