#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Quillane {

// The index of the first item whose `name` is `name`, or -1.
template <typename T> int IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace Quillane
