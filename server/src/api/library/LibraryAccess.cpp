/*
 * Turns a request's bearer key and a profile id into the viewer the library actions work for. Both
 * ProfileOf overloads reduce the wire's "no profile" to an empty optional; Viewer then
 * authenticates and walks the account's profiles once, finding the one asked for and noting
 * preview rights on the way.
 */
#include "api/library/LibraryAccess.h"

#include "http/ApiError.h"

#include <limits>

namespace Quillane::Server {

std::optional<std::uint32_t> LibraryAccess::ProfileOf(std::int32_t profileId) {
    if (profileId == -1) return std::nullopt;
    if (profileId < 0) throw ApiError(400, "invalid_request");
    return static_cast<std::uint32_t>(profileId);
}

std::optional<std::uint32_t> LibraryAccess::ProfileOf(std::uint32_t profileId) {
    if (profileId == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return profileId;
}

LibraryViewer LibraryAccess::Viewer(const RequestContext& request, std::optional<std::uint32_t> profileId) {
    LibraryViewer viewer;
    viewer.accountId = _auth.RequireBearer(request).id;
    for (const ProfileRecord& profile : _profiles.ProfilesOf(viewer.accountId)) {
        // One preview profile in the account makes the viewer a previewer whichever profile was
        // asked for, so the loop cannot stop at the match.
        if (_previewProfiles.count(profile.id)) viewer.previewer = true;
        if (profileId && profile.id == *profileId) viewer.profile = profile;
    }
    if (profileId && !viewer.profile) throw ApiError(404, "profile_not_found");
    viewer.previewProfile = viewer.profile && _previewProfiles.count(viewer.profile->id) > 0;
    return viewer;
}

LibraryViewer LibraryAccess::ProfileViewer(const RequestContext& request, std::uint32_t profileId) {
    LibraryViewer viewer = Viewer(request, ProfileOf(profileId));
    // Reached with 4294967295: ProfileOf turns it into no profile, which Viewer accepts.
    if (!viewer.profile) throw ApiError(404, "profile_not_found");
    return viewer;
}

} // namespace Quillane::Server
