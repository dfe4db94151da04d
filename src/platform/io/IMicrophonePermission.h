#pragma once

namespace Quillane {

// The platform's runtime permission for the microphone (Installed<IMicrophonePermission>): asks for it
// when it is not held yet. None installed: not held.
class IMicrophonePermission {
public:
    virtual ~IMicrophonePermission() = default;
    // Whether the permission is held once asked.
    virtual bool Request() = 0;
};

} // namespace Quillane
