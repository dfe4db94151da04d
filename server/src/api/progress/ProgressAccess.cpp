/*
 * Both RequireProfile overloads settle the account first, from the body or the Bearer header, and
 * then share one ownership test. Failed sign-in thus stops the request before any profile is
 * looked up.
 */
#include "api/progress/ProgressAccess.h"

#include "http/ApiError.h"

namespace Quillane::Server {

uint32_t ProgressAccess::RequireProfile(const QuillaneAPI::LoginBody& credentials,
                                        const RequestContext& request, uint32_t profileId) {
    return CheckOwner(_auth.Require(credentials, request).id, profileId);
}

uint32_t ProgressAccess::RequireProfile(const RequestContext& request, uint32_t profileId) {
    return CheckOwner(_auth.RequireBearer(request).id, profileId);
}

uint32_t ProgressAccess::CheckOwner(uint32_t accountId, uint32_t profileId) {
    if (!_store.OwnsProfile(accountId, profileId)) throw ApiError(404, "profile_not_found");
    return accountId;
}

} // namespace Quillane::Server
