#pragma once

#include <cstdint>
#include <string>

namespace Quillane {

// Where an application's notifications go, as the system lists it for the person to mute or keep.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t importance = 3; // the system's default importance
};

} // namespace Quillane
