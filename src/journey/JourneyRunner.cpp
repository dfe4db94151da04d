/*
 * Plays parsed steps against the device and reports the first that does not go as written. Play
 * handles one step and answers with an empty string for success or with a message; Run adds the
 * step that failed. Targets go through Aim, which turns a label or a point into device
 * coordinates, and conditions go through WaitUntil, which counts frames, not real time.
 * Constructing the runner also installs the hook that gives network answers time to arrive during
 * those frames.
 */
#include "journey/JourneyRunner.h"

#include "journey/IJourneyDevice.h"
#include "journey/JourneyParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/HttpClient.h"

#include <chrono>
#include <memory>
#include <system_error>

namespace Quillane {

namespace {

// How long a frame waits at most for an answer in flight. Enough for a loaded machine; frames go
// on at once when nothing is out.
constexpr std::chrono::milliseconds AnswerWait{50};

std::string Quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::string Frames(int frames) {
    return std::to_string(frames) + " frames";
}

} // namespace

JourneyRunner::JourneyRunner(IJourneyDevice& device, Options options)
    : _device(device), _options(std::move(options)) {
    // Frames on a virtual clock can run faster than real time, so without this pause a time-out
    // counted in frames could pass before a request is answered. At 50 ms each, 600 frames allow
    // up to 30 seconds. The lambda captures nothing, so it may outlive the runner.
    _device.SetBeforeFrame([] {
        HttpClient& http = HttpClient::Main();
        if (http.pendingCount() > 0) http.Wait(AnswerWait);
    });
}

JourneyScreen JourneyRunner::Screen() const {
    return JourneyScreen(static_cast<float>(_device.width()), static_cast<float>(_device.height()));
}

bool JourneyRunner::SceneLoaded(std::string_view name) {
    return SceneManager::GetSceneByName(name) != nullptr;
}

std::string JourneyRunner::LoadedScenes() {
    std::string names;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (const Scene* scene = SceneManager::GetSceneAt(i))
            names += (names.empty() ? "" : ", ") + Quote(scene->name());
    return names.empty() ? "none" : names;
}

std::optional<JourneyFailure> JourneyRunner::Run(const std::vector<JourneyStep>& steps) {
    for (const JourneyStep& step : steps) {
        // Checked before each step, so a journey may end with the step that quits the game. The
        // failure keeps a pointer into steps, which the caller has to keep alive.
        if (_device.engine().quitRequested()) return JourneyFailure{&step, "the game has quit"};
        std::string message = Play(step);
        if (!message.empty()) return JourneyFailure{&step, std::move(message)};
    }
    return std::nullopt;
}

JourneyScreen::Found JourneyRunner::Aim(const JourneyTarget& target) const {
    const JourneyScreen screen = Screen();
    if (!target.point) return screen.Locate(target.label);
    // Points are written from the top left, but the device counts from the bottom left: on a
    // screen 720 high, 640,400 becomes 640,320.
    const Vector2 point{target.point->x, static_cast<float>(_device.height()) - target.point->y};
    if (!screen.OnScreen(point))
        return {std::nullopt, "point " + target.Describe() + " is off the " +
                                  std::to_string(_device.width()) + "x" + std::to_string(_device.height()) +
                                  " screen"};
    return {point, {}};
}

bool JourneyRunner::WaitUntil(const std::function<bool()>& done, int frames) {
    // With 2 frames the condition is asked up to three times, before each frame and once after the
    // last. One that already holds costs no frame.
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        _device.Step();
    }
    return done();
}

std::string JourneyRunner::Screenshot(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(_options.screenshots, error);
    const std::filesystem::path file = _options.screenshots / (name + ".png");
    // Scene changes land at the end of a frame, after its drawing: draw the screen as it is now.
    _device.Step();
    if (error || !_device.Screenshot(file)) return "cannot write " + file.string();
    return {};
}

std::string JourneyRunner::CheckInventory() {
    if (!_options.game.checkInventory) return "this run cannot read the inventory";
    // Shared with the callback, which may still run after the time-out has ended this call. No
    // value means no answer yet; an empty string means no difference.
    auto answer = std::make_shared<std::optional<std::string>>();
    _options.game.checkInventory([answer](std::string differences) { *answer = std::move(differences); });
    if (!WaitUntil([&] { return answer->has_value(); }, JourneyParser::DefaultTimeoutFrames))
        return "the server's inventory did not come within " + Frames(JourneyParser::DefaultTimeoutFrames);
    if ((*answer)->empty()) return {};
    return "the child's inventory differs from the server's:\n" + **answer;
}

std::string JourneyRunner::Play(const JourneyStep& step) {
    switch (step.action) {
    case EJourneyAction::Wait:
        // A quit cuts the wait short without failing it; Run reports it at the next step, if there
        // is one.
        for (int frame = 0; frame < step.frames && !_device.engine().quitRequested(); ++frame)
            _device.Step();
        return {};
    case EJourneyAction::WaitUntilScene:
        if (WaitUntil([&] { return SceneLoaded(step.text); }, step.frames)) return {};
        return "no scene " + Quote(step.text) + " within " + Frames(step.frames) +
               " (loaded: " + LoadedScenes() + ")";
    case EJourneyAction::WaitUntilText:
        if (WaitUntil([&] { return Screen().ShowsText(step.text); }, step.frames)) return {};
        return "no visible text contains " + Quote(step.text) + " within " + Frames(step.frames) +
               "; visible texts: " + Screen().DescribeVisibleTexts();
    case EJourneyAction::Tap: {
        const auto aim = Aim(step.from);
        if (!aim.point) return aim.error;
        _device.Tap(*aim.point);
        return {};
    }
    case EJourneyAction::Drag: {
        // Both ends are found before the pointer moves, so a missing target means no drag is
        // begun.
        const auto from = Aim(step.from);
        if (!from.point) return from.error;
        const auto to = Aim(step.to);
        if (!to.point) return to.error;
        _device.Drag(*from.point, *to.point, step.frames);
        return {};
    }
    case EJourneyAction::Type:
        _device.TypeText(step.text);
        _device.Step();
        return {};
    case EJourneyAction::Press:
        _device.PressKey(step.key);
        return {};
    case EJourneyAction::ExpectScene:
        return SceneLoaded(step.text) ? std::string{}
                                      : "no scene " + Quote(step.text) + " (loaded: " + LoadedScenes() + ")";
    case EJourneyAction::ExpectText:
        return Screen().ShowsText(step.text) ? std::string{}
                                             : "no visible text contains " + Quote(step.text) +
                                                   "; visible texts: " + Screen().DescribeVisibleTexts();
    case EJourneyAction::Screenshot:
        return Screenshot(step.text);
    case EJourneyAction::WaitUntilShown:
        if (WaitUntil([&] { return Screen().Locate(step.text).point.has_value(); }, step.frames)) return {};
        // No frame has passed since the last check, so Locate fails again and its error tells why.
        return Screen().Locate(step.text).error + " within " + Frames(step.frames);
    case EJourneyAction::OpenLevel:
        // An empty hook fails the step with a message instead of being called.
        if (!_options.game.openLevel) return "this run cannot open levels";
        if (!_options.game.openLevel(step.text)) return "there is no level " + Quote(step.text);
        _device.Step();
        return {};
    case EJourneyAction::ExpectInventory:
        return CheckInventory();
    }
    // Every case above returns, so this is reached only by an action without a case.
    return "unknown step";
}

} // namespace Quillane
