#pragma once

#include "api/progress/ProgressServices.h"
#include "backend/wire/AnalyticsBody.h"
#include "backend/wire/ErrorBody.h"

namespace Quillane::Server {

// Stores analytics events. A guest's events (account 0, profile 0) need no key; an event that names
// an account needs that account's key, and its profile must be the account's.
class AnalyticsService {
public:
    explicit AnalyticsService(ProgressServices services) : _services(services) {}

    QuillaneAPI::ErrorBody Analytics(const QuillaneAPI::AnalyticsBody& body, const RequestContext& request);

private:
    ProgressServices _services;
};

} // namespace Quillane::Server
