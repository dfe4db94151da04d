#pragma once

#include "platform/core/Component.h"
#include "platform/core/TaskHandle.h"

#include <string>

namespace Quillane {

// Loads `scene` directly after `duration` seconds, from enabling (startTimerOnEnable) or StartTimer.
class ChangeSceneTimer : public Component {
public:
    std::string scene = "Main Scene";
    float duration = 5.0f;
    bool startTimerOnEnable = false;

    // Restarts the wait when it already runs.
    void StartTimer();

protected:
    void OnEnable() override;

private:
    TaskHandle _timer;
};

} // namespace Quillane
