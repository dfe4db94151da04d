#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Reports the application's quit.
class ApplicationQuitter : public Component {
protected:
    void OnApplicationQuit() override;
};

} // namespace Quillane
