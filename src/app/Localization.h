#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// The one table of interface texts named by a key; the application speaks French only.
class Localization {
public:
    // The French text of a key ("$Welcome"), or nothing when the table lacks it. Keys are case-sensitive.
    static std::optional<std::string> GetTextContent(std::string_view key);
};

} // namespace Quillane
