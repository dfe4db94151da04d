// Frame time of the reward overlay while the gift's confetti fly (the box opening, its lid off, the
// piece rising, the fruit row and the star row shown over the backdrop): its busiest moment. Headless,
// with SDL's software renderer at 1280×800, as a window would draw it.

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "rewards/LevelEndScene.h"
#include "rewards/RewardParticles.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsManagerRewardsTransition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace Quillane;

int Confetti() {
    const GameObject* object = GameObject::Find("Confetti");
    const auto* particles = object ? object->GetComponent<RewardParticles>() : nullptr;
    return particles ? particles->particleCount() : 0;
}

void BM_RewardGiftConfetti(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataFolder::Override(std::filesystem::temp_directory_path() / "quillane-bench-rewards");
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    AnimResources::RegisterLoaders();
    AudioClip::RegisterResourceLoader();
    Engine engine;
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene("Level End", &BuildLevelEndScene);
    for (const char* name : {"Activity", "Skate"})
        SceneManager::RegisterScene(name, [](Scene& scene) { ShellUi::CreateCamera(scene, Palette::Sky); });
    SceneManager::LoadScene("Activity");
    SceneManager::LoadScene("Level End", LoadSceneMode::Additive);
    platform.RunFrames(3);
    RewardViewManager& overlay = *RewardViewManager::Current();

    // The gift opens on a costume piece, with five fruit and two stars won.
    const auto restart = [&] {
        SceneManager::LoadScene("Activity");
        platform.Step();
        overlay.rewardsTransition->StartRewardsTransition(
            {{ECollectableType::Star, 2}}, {{EConsumableType::Apple, 3}, {EConsumableType::Grape, 2}},
            {{ESkinSetType::Bear, ESkinItemTarget::Head}}, false);
        for (int i = 0; i < 900 && Confetti() == 0; ++i)
            platform.Step();
    };
    std::vector<double> frames;
    const auto& screen = dynamic_cast<const SdlRenderer&>(platform.renderer());
    restart();
    long long shown = 0;
    for (auto _ : state) {
        if (Confetti() == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        const long long shownBefore = screen.shownFrameCount();
        const std::int64_t start = Time::MonotonicNs();
        platform.Step();
        frames.push_back(static_cast<double>(Time::MonotonicNs() - start) / 1e6);
        shown += screen.shownFrameCount() - shownBefore;
    }
    // The share of the measured frames that changed the screen (the others are not drawn again).
    state.counters["shown"] = static_cast<double>(shown) / static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
        // The 8 ms target over the 99th percentile: above 1 meets it.
        state.counters["target_over_p99"] = 8.0 / std::max(frames[frames.size() * 99 / 100], 1e-6);
    }
}
BENCHMARK(BM_RewardGiftConfetti)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
