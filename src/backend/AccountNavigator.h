#pragma once

#include "backend/IAccountNavigator.h"

#include <functional>

namespace Quillane {

// The game's routes: the loading screen and the scene manager. The level session installs
// cancelRunningLevel once it exists. Nothing is loaded once the application is quitting.
class AccountNavigator final : public IAccountNavigator {
public:
    void LoadHub() override;
    void LoadHomeDirect() override;
    void LoadHomeThroughLoading() override;
    void CancelRunningLevel() override;

    static inline std::function<void()> cancelRunningLevel;
};

} // namespace Quillane
