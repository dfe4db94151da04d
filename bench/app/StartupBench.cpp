// Start-up: from process start to the first frame of "Home" drawn (headless, software renderer,
// 1280 × 800), as a whole process and in-process (engine, scenes, platform, one frame).
#include "composition/Composition.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One `quillane --headless --scene Home --frames 1` run, start to exit.
void ProcessToFirstHomeFrame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("quillane-bench-" + std::to_string(::getpid()));
    std::vector<std::string> args = {QUILLANE_BENCH_EXE, "--headless", "--scene", "Home",
                                     "--frames",         "1",          "--data",  data.string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start quillane");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quillane failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(data);
}
BENCHMARK(ProcessToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The in-process runs keep their settings in a folder of their own, as the process runs do.
struct BenchData {
    BenchData() { Quillane::DataFolder::Override(folder); }
    ~BenchData() {
        Quillane::DataFolder::Override({});
        fs::remove_all(folder);
    }
    fs::path folder = fs::temp_directory_path() / ("quillane-bench-in-" + std::to_string(::getpid()));
};

// The same start inside this process: engine, the game composed, offscreen platform, "Home" built and drawn
// once.
void InProcessToFirstHomeFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Quillane::Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    const BenchData data;
    for (auto _ : state) {
        Quillane::Engine engine;
        Quillane::ComposeGame();
        Quillane::HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
        Quillane::SceneManager::LoadScene("Home");
        platform.Step();
    }
}
BENCHMARK(InProcessToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// A frame of "Home" once it is up.
void HomeFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Quillane::Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    const BenchData data;
    Quillane::Engine engine;
    Quillane::ComposeGame();
    Quillane::HeadlessPlatform platform(engine, {1280, 800, QUILLANE_BENCH_CONTENT_DIR, 1, false});
    Quillane::SceneManager::LoadScene("Home");
    platform.RunFrames(3);
    for (auto _ : state)
        platform.Step();
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Only the figures: the game's information lines would drown them.
    Quillane::Log::Logger().set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
