#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace Quillane {

// Process-wide application state of the current Engine and the platform's notifications. The
// platform calls Engine::NotifyFocus/NotifyPause/NotifyQuit/NotifyLowMemory; each calls the matching
// component hooks (OnApplicationFocus, OnApplicationPause, OnApplicationQuit), then the event here.
class Application {
public:
    static std::string_view version(); // the project's version, "0.1.0"
    // Asks the platform to end the run at the end of the frame (see quitRequested()).
    static void Quit();
    static bool quitRequested();
    static bool isPlaying();  // an Engine runs
    static bool isQuitting(); // the quit notification has been given

    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static Event<>& quitting();
    static Event<>& lowMemory();
};

} // namespace Quillane
