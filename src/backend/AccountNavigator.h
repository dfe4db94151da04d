#pragma once

#include "backend/IAccountNavigator.h"

namespace Quillane {

// The game's routes: the loading screen and the scene manager; a running level is the installed
// IRunningLevel's. Nothing is loaded once the application is quitting.
class AccountNavigator final : public IAccountNavigator {
public:
    void LoadHub() override;
    void LoadHomeDirect() override;
    void LoadHomeThroughLoading() override;
    void CancelRunningLevel() override;
};

} // namespace Quillane
