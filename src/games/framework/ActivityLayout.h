#pragma once

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <string_view>

namespace Quillane {

// An activity scene's layout record (GameData/Layouts/…): positions, sizes, colours and pictures of its
// parts. A missing or unreadable record is logged and the record's own defaults are used.
template <class T> T LoadActivityLayout(std::string_view path) {
    if (auto record = Resources::Load<T>(path)) return *record;
    Log::Warning("Scene layout {} unavailable: its defaults are used", path);
    return T{};
}

} // namespace Quillane
