#pragma once

namespace Quillane {

// Where the account sends the user when its state changes; tests record the calls instead.
class IAccountNavigator {
public:
    virtual ~IAccountNavigator() = default;
    // The hub "Skate" through the loading screen.
    virtual void LoadHub() = 0;
    // "Home" at once (no profile was current).
    virtual void LoadHomeDirect() = 0;
    // "Home" through the loading screen (a profile was current).
    virtual void LoadHomeThroughLoading() = 0;
    // Ends a running level as cancelled, if one runs.
    virtual void CancelRunningLevel() = 0;
};

} // namespace Quillane
