#pragma once

#include "api/progress/ProgressServices.h"
#include "security/RateLimiter.h"

#include "wire/AnalyticsBody.h"
#include "wire/ErrorBody.h"
#include <atomic>
#include <cstdint>

namespace Quillane::Server {

// Stores analytics events. A guest's events (account 0, profile 0) need no key; an event that names
// an account needs that account's key, and its profile must be the account's. Each account, and
// each guest address, stores a bounded number of events an hour and of bytes a day. Events older
// than the configured retention are dropped, at most once an hour.
class AnalyticsService {
public:
    explicit AnalyticsService(ProgressServices services);

    QuillaneAPI::ErrorBody Analytics(const QuillaneAPI::AnalyticsBody& body, const RequestContext& request);

private:
    void DropExpiredWhenDue(int64_t now);

    ProgressServices _services;
    RateLimiter _events;
    std::atomic<int64_t> _nextDrop{0};
};

} // namespace Quillane::Server
