#pragma once

#include "api/library/LibraryViewer.h"
#include "http/RequestContext.h"
#include "security/Authenticator.h"
#include "storage/ProgressStore.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace Quillane::Server {

// Every library action needs a connection key (Authorization: Bearer); a profile id must be one
// of that account's profiles, else "profile_not_found" (another family's ids are not even
// confirmed). -1, or the same 32 bits unsigned, means "no profile".
class LibraryAccess {
public:
    LibraryAccess(Authenticator& auth, ProgressStore& profiles,
                  const std::vector<std::uint32_t>& previewProfiles)
        : _auth(auth), _profiles(profiles), _previewProfiles(previewProfiles.begin(), previewProfiles.end()) {
    }

    LibraryViewer Viewer(const RequestContext& request, std::optional<std::uint32_t> profileId);
    // For the actions that need a profile.
    LibraryViewer ProfileViewer(const RequestContext& request, std::uint32_t profileId);

    // The profile a signed id names: none for -1; any other negative id is a bad request.
    static std::optional<std::uint32_t> ProfileOf(std::int32_t profileId);
    static std::optional<std::uint32_t> ProfileOf(std::uint32_t profileId);

private:
    Authenticator& _auth;
    ProgressStore& _profiles;
    std::set<std::uint32_t> _previewProfiles;
};

} // namespace Quillane::Server
