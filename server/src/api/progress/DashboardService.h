#pragma once

#include "api/progress/ProgressServices.h"
#include "domain/DashboardSummary.h"
#include "wire/DashboardBodies.h"
#include "wire/EmptyBody.h"

namespace Quillane::Server {

// The parents' dashboard: every child of the account, and the advice of the moment.
class DashboardService {
public:
    explicit DashboardService(ProgressServices services) : _services(services) {}

    QuillaneAPI::AccountProfilesProgressResultBody
    AccountProfilesProgress(const QuillaneAPI::AccountProfilesProgressGetBody& body,
                            const RequestContext& request);
    QuillaneAPI::GetAdvicesResultBody GetAdvices(const QuillaneAPI::EmptyBody& body,
                                                 const RequestContext& request);

private:
    std::vector<DashboardProfile> Summaries(uint32_t accountId);

    ProgressServices _services;
};

} // namespace Quillane::Server
