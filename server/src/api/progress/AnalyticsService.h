#pragma once

#include "api/progress/ProgressServices.h"
#include "security/RateLimiter.h"
#include "wire/AnalyticsBody.h"
#include "wire/ErrorBody.h"

namespace Quillane::Server {

// Stores analytics events. A guest's events (account 0, profile 0) need no key; an event that names
// an account needs that account's key, and its profile must be the account's. Each account, and
// each guest address, stores a bounded number of events an hour.
class AnalyticsService {
public:
    explicit AnalyticsService(ProgressServices services);

    QuillaneAPI::ErrorBody Analytics(const QuillaneAPI::AnalyticsBody& body, const RequestContext& request);

private:
    ProgressServices _services;
    RateLimiter _events;
};

} // namespace Quillane::Server
