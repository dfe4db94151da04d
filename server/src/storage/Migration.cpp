/*
 * Orders a module's migrations by version through pointers, leaving the list itself untouched, and
 * refuses duplicate versions.
 */
#include "storage/Migration.h"

#include <algorithm>
#include <stdexcept>

namespace Quillane::Server {

std::vector<const Migration*> InVersionOrder(const std::vector<Migration>& migrations,
                                             std::string_view module) {
    // These point into `migrations`, which must outlive the result.
    std::vector<const Migration*> ordered;
    for (const auto& migration : migrations)
        ordered.push_back(&migration);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->version < b->version; });
    // Sorting makes equal versions neighbours: 3, 1, 3 becomes 1, 3, 3 and throws.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        if (ordered[i]->version == ordered[i - 1]->version)
            throw std::logic_error("two migrations share a version in module " + std::string(module));
    return ordered;
}

} // namespace Quillane::Server
