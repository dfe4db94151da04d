// The game in a real window, in one run, beside the floor a bare SDL program sets: Home's idle CPU,
// the dictation frame at 1280x800 and 1920x1080, the worst frame of a level's load, resident memory
// idle and at its peak, and process start to the first picture. Under a private Xvfb of 1920x1080,
// with the renderer the game picks there. Figures to read, never pass/fail.

#include "BareSdlFrame.h"
#include "ChildGame.h"
#include "FrameTimes.h"
#include "Xvfb.h"

#include "games/dictation/HangmanScene.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/sdl/SdlPlatform.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace Quillane;
using Bench::FrameTimes;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Frames = 600;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

fs::path DataDir(const std::string& name) {
    return fs::temp_directory_path() / ("quillane-window-bench-" + std::to_string(getpid()) + "-" + name);
}

bool Appearing() {
    Peapod* pod = Peapod::Current();
    return pod && pod->anim && pod->anim->phase() == PeapodTransitionAnim::Phase::PeasAppearing;
}

// Starts the level from inside a frame, as a menu's button does: its scene is built at the end of it.
class LevelStarter : public Component {
public:
    bool pending = false;

protected:
    void Update() override {
        if (!pending) return;
        pending = false;
        if (LevelSession::Instance()->IsRunning()) LevelSession::Instance()->EndSession(true, -1);
        LevelSession::Instance()->StartSession(ELevelType::Hangman, 6);
    }
};

struct DictationFigures {
    FrameTimes appearing; // frames while the peas pop out of the pod
    double firstLoadWorstMs = 0;
    double laterLoadWorstMs = 0;
    long long shown = 0, appearingShown = 0; // frames shown (the others drew what was on screen)
};

// The dictation level in a window of that size, one platform frame every 1/60 s.
DictationFigures Dictation(int width, int height) {
    DictationFigures figures;
    DataFolder::Override(DataDir("dictation"));
    LevelData::ResetCache();
    Engine engine;
    SdlPlatform::Options options;
    options.window.width = width;
    options.window.height = height;
    options.contentDir = QUILLANE_BENCH_CONTENT_DIR;
    SdlPlatform platform(engine, options);
    SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
    SceneManager::RegisterScene("Skate", [](Scene&) {});
    GameObject& starterObject = GameObject::Create("starter");
    GameObject::DontDestroyOnLoad(starterObject);
    auto& starter = starterObject.AddComponent<LevelStarter>();
    // One frame's cost; then the rest of its 1/60 s is waited, so animations run as on a screen.
    const auto frame = [&] {
        const auto start = Clock::now();
        platform.RunFrame();
        const double ms = MsSince(start);
        figures.shown += platform.shownLastFrame() ? 1 : 0;
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        return ms;
    };
    // Every frame from the one that starts the level to the peas coming out (real time: a few seconds).
    const auto load = [&] {
        starter.pending = true;
        double worst = frame();
        for (const auto start = Clock::now(); !Appearing() && MsSince(start) < 30000;)
            worst = std::max(worst, frame());
        return worst;
    };
    figures.firstLoadWorstMs = load();
    while (static_cast<int>(figures.appearing.ms.size()) < Frames) {
        if (Appearing()) {
            const long long shownBefore = figures.shown;
            figures.appearing.ms.push_back(frame());
            figures.appearingShown += figures.shown - shownBefore;
            continue;
        }
        figures.laterLoadWorstMs = std::max(figures.laterLoadWorstMs, load());
        if (!Appearing()) break; // the level never got there
    }
    fs::remove_all(DataDir("dictation"));
    return figures;
}

struct ProcessFigures {
    double firstPictureMs = 0;
    double homeIdleCpuPercent = 0;
    double homeIdleMb = 0, homePeakMb = 0, levelPeakMb = 0;
};

const std::string FirstPicture = "First picture shown";

ProcessFigures Process() {
    ProcessFigures figures;
    const std::string data = DataDir("process").string();
    // Start to the first picture of the splash, the median of five starts.
    FrameTimes starts;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        Bench::ChildGame game(QUILLANE_BENCH_EXE, {"--data", data});
        if (game.WaitForLine(FirstPicture, 20)) starts.ms.push_back(MsSince(start));
    }
    figures.firstPictureMs = starts.Percentile(0.5);
    {
        Bench::ChildGame home(QUILLANE_BENCH_EXE, {"--scene", "Home", "--data", data});
        if (home.WaitForLine(FirstPicture, 20)) {
            std::this_thread::sleep_for(std::chrono::seconds(3)); // built, drawn, settled
            const double cpu = home.cpuSeconds();
            const auto start = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            figures.homeIdleCpuPercent = (home.cpuSeconds() - cpu) / (MsSince(start) / 1000) * 100;
            figures.homeIdleMb = home.residentMb();
            figures.homePeakMb = home.peakResidentMb();
        }
    }
    {
        Bench::ChildGame level(QUILLANE_BENCH_EXE, {"--level", "Hangman:6", "--data", data});
        if (level.WaitForLine(FirstPicture, 20)) {
            std::this_thread::sleep_for(std::chrono::seconds(8)); // the pod, the peas, the first word
            figures.levelPeakMb = level.peakResidentMb();
        }
    }
    fs::remove_all(data);
    return figures;
}

void Row(const char* what, double value, const char* unit, const char* goal, double floor = 0) {
    if (floor > 0)
        std::printf("  %-44s %8.2f %-4s %-14s %5.1fx the bare frame\n", what, value, unit, goal,
                    value / floor);
    else
        std::printf("  %-44s %8.2f %-4s %s\n", what, value, unit, goal);
}

} // namespace

int main() {
    Bench::Xvfb xvfb(1920, 1080);
    if (xvfb.display().empty()) {
        std::printf("skipped: Xvfb cannot be started\n");
        return 0;
    }
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::Logger().set_level(spdlog::level::warn);
    Resources::SetRoot(QUILLANE_BENCH_CONTENT_DIR);
    AudioClip::RegisterResourceLoader(); // as the game's composition does: the level speaks

    const FrameTimes bare800 = Bench::BareSdlFrame(1280, 800, Frames);
    const FrameTimes bare1080 = Bench::BareSdlFrame(1920, 1080, Frames);
    const DictationFigures dictation800 = Dictation(1280, 800);
    const DictationFigures dictation1080 = Dictation(1920, 1080);
    const ProcessFigures process = Process();

    // Other work on the machine shows in the percentiles: its load, to read them by.
    std::ifstream loadavg("/proc/loadavg");
    std::string load;
    std::getline(loadavg, load);
    std::printf("Window figures (Xvfb %s, 1920x1080; the game's own renderer choice; load average %s)\n",
                xvfb.display().c_str(), load.c_str());
    Row("bare SDL frame 1280x800 p50", bare800.Percentile(0.5), "ms", "(floor)");
    Row("bare SDL frame 1280x800 p99", bare800.Percentile(0.99), "ms", "(floor)");
    Row("bare SDL frame 1920x1080 p50", bare1080.Percentile(0.5), "ms", "(floor)");
    Row("bare SDL frame 1920x1080 p99", bare1080.Percentile(0.99), "ms", "(floor)");
    Row("dictation frame 1280x800 p50", dictation800.appearing.Percentile(0.5), "ms", "",
        bare800.Percentile(0.5));
    Row("dictation frame 1280x800 p99", dictation800.appearing.Percentile(0.99), "ms", "goal <= 4",
        bare800.Percentile(0.99));
    Row("dictation frame 1920x1080 p50", dictation1080.appearing.Percentile(0.5), "ms", "",
        bare1080.Percentile(0.5));
    Row("dictation frame 1920x1080 p99", dictation1080.appearing.Percentile(0.99), "ms", "",
        bare1080.Percentile(0.99));
    Row("dictation frames shown 1280x800", 100.0 * dictation800.appearingShown / Frames, "%", "");
    Row("dictation frames shown 1920x1080", 100.0 * dictation1080.appearingShown / Frames, "%", "");
    Row("level load worst frame 1280x800, first", dictation800.firstLoadWorstMs, "ms", "goal <= 33");
    Row("level load worst frame 1280x800, again", dictation800.laterLoadWorstMs, "ms", "goal <= 33");
    Row("level load worst frame 1920x1080, first", dictation1080.firstLoadWorstMs, "ms", "goal <= 33");
    Row("Home idle CPU over 10 s", process.homeIdleCpuPercent, "%", "goal <= 3 (of a core)");
    Row("RSS Home idle", process.homeIdleMb, "MB", "goal <= 80");
    Row("RSS peak, Home", process.homePeakMb, "MB", "goal <= 120");
    Row("RSS peak, a dictation level", process.levelPeakMb, "MB", "goal <= 120");
    Row("process start to first picture (median of 5)", process.firstPictureMs, "ms", "goal <= 150");
    return 0;
}
