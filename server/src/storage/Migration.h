#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

// One step of a module's schema. Versions of a module start at 1 and only grow; a released
// step is never edited, a change is a new step.
struct Migration {
    int version;
    std::string sql;
};

// The steps sorted by version; throws std::logic_error when two share a version.
std::vector<const Migration*> InVersionOrder(const std::vector<Migration>& migrations,
                                             std::string_view module);

} // namespace Quillane::Server
