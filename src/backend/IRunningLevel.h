#pragma once

namespace Quillane {

// The level being played, as the account sees it (Installed<IRunningLevel>): a change of profile
// cancels it. None installed: nothing runs that could be cancelled.
class IRunningLevel {
public:
    virtual ~IRunningLevel() = default;
    // Ends the running level as cancelled; nothing when none runs.
    virtual void Cancel() = 0;
};

} // namespace Quillane
