#pragma once

#include <string>

namespace Quillane {

// What the backend is told about this device when it is registered.
class Device {
public:
    // A random identifier made on first use and kept in the data folder ("device-id"), so it stays the same
    // across runs and changes only when the user's data is wiped.
    static std::string uniqueIdentifier();
    // The hardware model as the firmware names it, or "PC" when unknown.
    static std::string model();
    // The operating system's name with its version ("Debian GNU/Linux 12 (bookworm) Linux 6.1.0").
    static std::string operatingSystem();
    // "Handheld" on phones and tablets, "Desktop" elsewhere.
    static std::string type();
    // The device's name (host name on a desktop).
    static std::string name();
};

} // namespace Quillane
