#pragma once

namespace Quillane {

// Settings-store keys of the shell.
namespace AppSettings {
// The backend's base URL ("https://host/"), which the request layer puts before "api/…".
inline constexpr const char* BackendBaseUrl = "BackendBaseUrl";
} // namespace AppSettings

} // namespace Quillane
