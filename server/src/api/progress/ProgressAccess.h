#pragma once

#include "http/RequestContext.h"
#include "security/Authenticator.h"
#include "storage/ProgressStore.h"
#include "wire/LoginBody.h"

#include <cstdint>

namespace Quillane::Server {

// Who may touch a profile: the account the credentials name, and only its own profiles. Anything
// else is refused with "profile_not_found", so another family's ids are not even confirmed.
class ProgressAccess {
public:
    ProgressAccess(Authenticator& auth, ProgressStore& store) : _auth(auth), _store(store) {}

    // With the body's credentials (or the Bearer header when the body has none); returns the account.
    uint32_t RequireProfile(const QuillaneAPI::LoginBody& credentials, const RequestContext& request,
                            uint32_t profileId);
    // For bodies without credentials: the Bearer header.
    uint32_t RequireProfile(const RequestContext& request, uint32_t profileId);

    Authenticator& Auth() { return _auth; }

private:
    uint32_t CheckOwner(uint32_t accountId, uint32_t profileId);

    Authenticator& _auth;
    ProgressStore& _store;
};

} // namespace Quillane::Server
