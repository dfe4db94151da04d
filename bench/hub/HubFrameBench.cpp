// Frame time of the hub street while the skater rolls along it at full speed (houses, their doors and
// copies passing, the sky sliding behind, the camera following), by day and by night. Headless, with
// SDL's software renderer at 1280×800, as a window would draw it.

#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "games/framework/FatigueManager.h"
#include "hub/HubScene.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace Quillane;

void BM_HubSkaterRolling(benchmark::State& state) {
    const bool night = state.range(0) != 0;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataFolder::Override(std::filesystem::temp_directory_path() / "quillane-bench-hub");
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    AnimResources::RegisterLoaders();
    AudioClip::RegisterResourceLoader();
    Engine engine;
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    Account::Reset();
    Account::Singleton().CanLoadHub = false;
    auto child = Profile::Create(7, "Banc", 6);
    Account::Singleton().AddProfile(child);
    Account::Singleton().SetCurrentProfile(child, true);
    Account::Singleton().HasSession = true;
    SceneManager::RegisterScene(std::string(SceneLabel::Skate), [](Scene& scene) { BuildHubScene(scene); });
    SceneManager::LoadScene(std::string(SceneLabel::Skate));
    platform.RunFrames(240); // the skater has rolled to its house, every picture is made
    if (night) FatigueManager::_startTime = Time::realtimeSinceStartup() - 31 * 60;
    // Held near the right edge: the skater rolls at its top speed, the street wrapping under it.
    platform.Press({1240, 460});
    platform.RunFrames(60);

    std::vector<double> frames;
    for (auto _ : state) {
        const std::int64_t start = Time::MonotonicNs();
        platform.Step();
        frames.push_back(static_cast<double>(Time::MonotonicNs() - start) / 1e6);
    }
    platform.Release();
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
        // The 8 ms target over the 99th percentile: above 1 meets it.
        state.counters["target_over_p99"] = 8.0 / std::max(frames[frames.size() * 99 / 100], 1e-6);
    }
    Account::Reset();
}
// 1500 frames: 25 s at 5 units a second, more than a whole street of eight houses.
BENCHMARK(BM_HubSkaterRolling)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("night")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500);

} // namespace

BENCHMARK_MAIN();
