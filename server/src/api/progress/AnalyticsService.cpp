#include "api/progress/AnalyticsService.h"

#include "api/progress/ProgressLimits.h"
#include "http/ApiError.h"
#include "json/JsonMapper.h"

namespace Quillane::Server {

namespace {

bool IsBounded(const QuillaneAPI::AnalyticsBody& body) {
    if (body.type.size() > ProgressLimits::MAX_ANALYTICS_TEXT_BYTES ||
        body.name.size() > ProgressLimits::MAX_ANALYTICS_TEXT_BYTES ||
        body.parameters.size() > ProgressLimits::MAX_ANALYTICS_PARAMETERS)
        return false;
    for (const auto& parameter : body.parameters)
        if (parameter.name.size() > ProgressLimits::MAX_ANALYTICS_TEXT_BYTES ||
            parameter.value.size() > ProgressLimits::MAX_ANALYTICS_VALUE_BYTES)
            return false;
    return true;
}

} // namespace

AnalyticsService::AnalyticsService(ProgressServices services)
    : _services(services),
      _events(services.server.clock, ProgressLimits::MAX_ANALYTICS_EVENTS_PER_HOUR, 3600) {
}

QuillaneAPI::ErrorBody AnalyticsService::Analytics(const QuillaneAPI::AnalyticsBody& body,
                                                   const RequestContext& request) {
    if (!IsBounded(body)) throw ApiError(400, "invalid_request");
    if (body.accountId != 0 || body.profileId != 0) {
        uint32_t accountId = _services.server.auth.RequireBearer(request).id;
        if (body.accountId != accountId) throw ApiError(403, "forbidden");
        if (body.profileId != 0 && !_services.store.OwnsProfile(accountId, body.profileId))
            throw ApiError(404, "profile_not_found");
    }
    std::string sender = body.accountId != 0 ? "account " + std::to_string(body.accountId)
                                             : "address " + request.remoteAddress;
    if (!_events.TryTake(sender)) throw ApiError(429, "too_many_events");
    _services.store.AddAnalyticsEvent(body.type, body.name, body.accountId, body.profileId,
                                      Serialize(body.parameters), _services.server.clock.Now());
    return {};
}

} // namespace Quillane::Server
