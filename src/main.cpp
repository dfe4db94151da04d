// The game: a window on the splash, or headless runs of one scene for tests and screenshots.

#include "app/AppSettings.h"
#include "composition/Composition.h"
#include "composition/PlatformChoice.h"
#include "composition/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/io/ContentFolder.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "progression/LevelArgument.h"
#include "progression/LevelSession.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The match is exact and case-sensitive, against the names in the scene table.
bool IsKnownScene(const std::string& name) {
    const auto& table = Quillane::SceneTable();
    return std::any_of(table.begin(), table.end(),
                       [&](const Quillane::SceneEntry& e) { return e.name == name; });
}

} // namespace

int main(int argc, char** argv) {
    using namespace Quillane;

    CLI::App cli{"Quillane : apprendre à lire avec Fenouil."};
    bool headless = false;
    std::string scene;
    int frames = 1;
    std::string screenshot;
    int width = 1280;
    int height = 800;
    std::string content;
    std::string data;
    std::string server;
    std::string level;
    std::string script;
    std::string renderer = "auto";
    bool fullscreen = false;
    // Kept so that --script can require it: a script without --headless is refused while parsing.
    auto* headlessFlag =
        cli.add_flag("--headless", headless, "Run without a window on a virtual clock, then exit");
    cli.add_option("--scene", scene, "Scene to start on (default: the first scene, the splash)");
    // 120 frames are two seconds of virtual time; zero and negative counts are refused while
    // parsing.
    cli.add_option("--frames", frames, "Headless: frames to run at 1/60 s")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", screenshot, "Headless: PNG file of the last frame");
    cli.add_option("--width", width, "Screen width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "Screen height in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--content", content,
                   "Built content folder (default: ../share/quillane beside the executable)");
    cli.add_option("--data", data, "Folder of the device's settings and caches");
    cli.add_option("--server", server, "Backend base URL, kept in the settings");
    cli.add_option("--level", level, "Start on a level through the level session, TYPE:ID (Hangman:6)");
    cli.add_option("--script", script, "Headless: play a journey file, then exit (docs/journeys.md)")
        ->needs(headlessFlag);
    cli.add_option("--renderer", renderer,
                   "Window renderer: auto (the GPU's where there is one), software or gpu")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    cli.add_flag("--fullscreen", fullscreen, "Window: open on the whole screen (F11 or Alt+Enter switches)");
    // Returns from main on a bad option or on --help, so nothing below has run by then.
    CLI11_PARSE(cli, argc, argv);

    const auto& table = SceneTable();
    // The table's first entry is the default scene, so its order matters and it must not be empty.
    if (scene.empty()) scene = std::string(table.front().name);
    // Checked even when --level is given: a misspelt --scene still ends the run with code 2,
    // though the level would decide where the game starts.
    if (!IsKnownScene(scene)) {
        std::cerr << "quillane: unknown scene \"" << scene << "\". Scenes:";
        for (const auto& entry : table)
            std::cerr << " \"" << entry.name << '"';
        std::cerr << '\n';
        return 2;
    }

    const fs::path contentDir =
        ContentFolder::Find(content, ContentFolder::Executable(argv[0]), QUILLANE_BUILD_CONTENT_DIR);
    // Set before the level argument is read, because a level is accepted only if the content tree
    // has it.
    Resources::SetRoot(contentDir);

    // A level of the content tree only: the level session would start anything it is given.
    std::string levelError;
    const std::optional<LevelData> startLevel =
        level.empty() ? std::nullopt : LevelArgument::Read(level, levelError);
    // An absent --level and a refused one both leave startLevel empty; only the option's own text
    // tells them apart.
    if (!level.empty() && !startLevel) {
        std::cerr << "quillane: " << levelError << '\n';
        return 2;
    }
    // The first scene, or the level's own scene through the level session.
    const auto start = [&] {
        // A level wins over --scene when both are given.
        if (startLevel)
            LevelSession::Instance()->StartSession(*startLevel);
        else
            SceneManager::LoadScene(scene);
    };
    // The folder is chosen before the settings are first written, so that --server is kept in the
    // folder named by --data and not in the default one.
    if (!data.empty()) DataFolder::Override(data);
    if (!server.empty()) SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, server);

    // Declared before the platform, which is built on it, so it is destroyed after it.
    Engine engine;
    ComposeGame();
    // The renderer is dereferenced without a test because the parser lets through only auto,
    // software and gpu; a new word there needs its match in RendererChoice.
    const auto platform = OpenPlatform(engine, {headless, width, height, contentDir, frames, script,
                                                fullscreen, *RendererChoice::Parse(renderer)});
    // Loading waits until the engine, the composition and the platform are in place.
    start();
    const int code = platform->Run();
    // A failed screenshot replaces the run's own code with 1. Without --headless the screenshot
    // path is ignored.
    if (headless && !screenshot.empty() && !platform->Screenshot(screenshot)) return 1;
    return code;
}
