// Frame time of the dictation scene while the peas pop out of the pod (sparkles, bumps, the pod's
// frames, every pea drawn at the foreground): the busiest moment of the activity. Headless, with SDL's
// software renderer at 1280×800, as a window would draw it.

#include "games/dictation/HangmanScene.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace Quillane;

bool Appearing() {
    Peapod* pod = Peapod::Current();
    return pod && pod->anim && pod->anim->phase() == PeapodTransitionAnim::Phase::PeasAppearing;
}

void BM_DictationPeasAppearing(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataFolder::Override(std::filesystem::temp_directory_path() / "quillane-bench-dictation");
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    LevelData::ResetCache();
    Engine engine;
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
    SceneManager::RegisterScene("Skate", [](Scene&) {});

    const auto restart = [&] {
        if (LevelSession::Instance()->IsRunning()) LevelSession::Instance()->EndSession(true, -1);
        LevelSession::Instance()->StartSession(ELevelType::Hangman, 6);
        for (int i = 0; i < 600 && !Appearing(); ++i)
            platform.Step();
    };
    std::vector<double> frames;
    const auto& screen = dynamic_cast<const SdlRenderer&>(platform.renderer());
    restart();
    const long long shownBefore = screen.shownFrameCount();
    for (auto _ : state) {
        if (!Appearing()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        const std::int64_t start = Time::MonotonicNs();
        platform.Step();
        frames.push_back(static_cast<double>(Time::MonotonicNs() - start) / 1e6);
    }
    // Frames that drew what was on screen already are not shown: the share that were.
    state.counters["shown"] = static_cast<double>(screen.shownFrameCount() - shownBefore) / frames.size();
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
        // The 60 Hz frame budget over the 99th percentile: above 1 leaves room.
        state.counters["budget_over_p99"] = 16.7 / std::max(frames[frames.size() * 99 / 100], 1e-6);
    }
}
BENCHMARK(BM_DictationPeasAppearing)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
