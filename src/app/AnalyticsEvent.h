#pragma once

#include <map>
#include <string>

namespace Quillane {

using AnalyticsParameters = std::map<std::string, std::string>;

// One reported event: its kind ("screen" or "event"), name and parameters (possibly none).
struct AnalyticsEvent {
    std::string kind;
    std::string name;
    AnalyticsParameters parameters;
};

} // namespace Quillane
