#pragma once

#include <functional>

namespace Quillane {

// Asks the platform for the microphone. Desktops hold no runtime permission: granted unless a
// platform (or a test) puts its own request here.
class MicrophonePermission {
public:
    static inline std::function<bool()> request = [] { return true; };

    // Whether the permission is held once asked.
    static bool Request() { return request ? request() : false; }
};

} // namespace Quillane
