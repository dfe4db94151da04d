#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Quillane {

// Where the backend is and how long a call may take.
class BackendConfig {
public:
    // The local server that scripts/run starts.
    static constexpr std::string_view DEFAULT_BASE_URL = "http://127.0.0.1:8642/";
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{60000};

    // The settings store's value (written by the command line's --server), else the default; always
    // ends with "/".
    static std::string BaseUrl();
    static std::chrono::milliseconds RequestTimeout();
    // Tests shorten it; a zero or negative value restores the default.
    static void SetRequestTimeout(std::chrono::milliseconds timeout);
};

} // namespace Quillane
