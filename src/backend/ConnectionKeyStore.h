#pragma once

#include <string>
#include <string_view>

namespace Quillane {

// The device's connection key ("ConnectionKey"), kept encrypted in the protected store.
class ConnectionKeyStore {
public:
    static constexpr std::string_view KEY = "ConnectionKey";

    // Empty when none is stored.
    static std::string Get();
    // An empty key deletes the stored one.
    static void Set(std::string_view key);
};

} // namespace Quillane
