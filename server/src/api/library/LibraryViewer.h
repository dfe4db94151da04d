#pragma once

#include "storage/ProgressStore.h"

#include <cstdint>
#include <optional>

namespace Quillane::Server {

// Who asks the library: a signed-in account and, for the personal lists, one of its profiles.
struct LibraryViewer {
    std::uint32_t accountId = 0;
    std::optional<ProfileRecord> profile; // none: the public catalogue only
    bool previewer = false;               // the account has a profile that sees unpublished books
    bool previewProfile = false;          // the profile asked for is one of those
};

} // namespace Quillane::Server
