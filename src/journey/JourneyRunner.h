#pragma once

#include "journey/JourneyScreen.h"
#include "journey/JourneyStep.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

class IJourneyDevice;

struct JourneyFailure {
    const JourneyStep* step = nullptr;
    std::string message;
};

// Plays journey steps on a journey device's virtual clock. Between frames it lets the backend's
// answers arrive, so the game goes on as soon as they do. The first failing step stops the run.
class JourneyRunner {
public:
    // What the steps that reach into the game ask of it; left empty by runs that cannot.
    struct Game {
        // Starts a level from its TYPE:ID text; false when there is no such level.
        std::function<bool(std::string_view)> openLevel;
        // Compares the current child's inventory with the server's and answers, once, with what
        // differs (empty when nothing does).
        std::function<void(std::function<void(std::string)>)> checkInventory;
    };
    struct Options {
        std::filesystem::path screenshots; // the folder of `screenshot NAME`
        Game game;
    };

    JourneyRunner(IJourneyDevice& device, Options options);

    std::optional<JourneyFailure> Run(const std::vector<JourneyStep>& steps);
    // One step; an empty text when it went as written, else what went wrong.
    std::string Play(const JourneyStep& step);

private:
    JourneyScreen Screen() const;
    // The target in Input's screen points, or why it cannot be reached.
    JourneyScreen::Found Aim(const JourneyTarget& target) const;
    // Frames until `done` holds; false when it still does not after `frames`.
    bool WaitUntil(const std::function<bool()>& done, int frames);
    std::string Screenshot(const std::string& name);
    std::string CheckInventory();
    // A scene counts once it is loaded, alone or over others (the loading screen).
    static bool SceneLoaded(std::string_view name);
    static std::string LoadedScenes();

    IJourneyDevice& _device;
    Options _options;
};

} // namespace Quillane
