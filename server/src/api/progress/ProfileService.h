/*
 * Declares the handlers for a child's profile, and also acts as the ProfileDirectory through which
 * other code can list an account's profiles. CreateProfile returns the profile id that the other
 * requests carry. CreateProfileSession likewise returns the session id that UpdateProfileSession
 * needs.
 */
#pragma once

#include "api/ProfileDirectory.h"
#include "api/progress/ProgressServices.h"
#include "wire/IdBodies.h"
#include "wire/ProfileBodies.h"
#include "wire/ProfileSessionBodies.h"
#include "wire/ProgressBodies.h"

namespace Quillane::Server {

// Child profiles (at most four per account), their look, their sessions, progress and statistics.
class ProfileService : public ProfileDirectory {
public:
    // Only the references inside ProgressServices are copied, so the store, access rule, catalog
    // and server context must live longer than this object.
    explicit ProfileService(ProgressServices services) : _services(services) {}

    QuillaneAPI::UintIdBody CreateProfile(const QuillaneAPI::ProfileAndLoginBody& body,
                                          const RequestContext& request);
    QuillaneAPI::ErrorBody UpdateProfile(const QuillaneAPI::UpdateProfileBody& body,
                                         const RequestContext& request);
    QuillaneAPI::UlongIdBody CreateProfileSession(const QuillaneAPI::ProfileSessionCreateBody& body,
                                                  const RequestContext& request);
    QuillaneAPI::ErrorBody UpdateProfileSession(const QuillaneAPI::ProfileSessionUpdateBody& body,
                                                const RequestContext& request);
    QuillaneAPI::ProfileProgressResultBody ProfileProgress(const QuillaneAPI::ProfileProgressGetBody& body,
                                                           const RequestContext& request);
    QuillaneAPI::ProfileStatsResultBody ProfileStats(const QuillaneAPI::ProfileStatsGetBody& body,
                                                     const RequestContext& request);

    // Takes an account id that the caller has already established; an account without profiles
    // gives an empty list.
    std::vector<QuillaneAPI::ProfileBody> ProfilesOf(std::uint32_t accountId) override;

private:
    ProgressServices _services;
};

} // namespace Quillane::Server
