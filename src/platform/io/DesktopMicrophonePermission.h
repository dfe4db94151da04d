#pragma once

#include "platform/io/IMicrophonePermission.h"

namespace Quillane {

// Desktops hold no runtime permission for the microphone: it is always granted.
class DesktopMicrophonePermission final : public IMicrophonePermission {
public:
    bool Request() override { return true; }
};

} // namespace Quillane
