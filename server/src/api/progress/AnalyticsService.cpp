/*
 * Takes in one analytics event at a time: checks its size, then who sends it, then the sender's
 * hourly and daily allowance, and stores it. The cheap checks come first, so a refused body or key
 * never uses up allowance. After a stored event the same request may also sweep out expired ones,
 * with an atomic due time choosing which request does so.
 */
#include "api/progress/AnalyticsService.h"

#include "api/progress/ProgressLimits.h"
#include "http/ApiError.h"
#include "json/JsonMapper.h"

namespace Quillane::Server {

namespace {

// The counts are of bytes, not characters, and a text exactly at its maximum passes.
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
    // Naming either id leaves the guest path, so a profile without its account can't slip through:
    // account 0 must still equal the signed-in one.
    if (body.accountId != 0 || body.profileId != 0) {
        uint32_t accountId = _services.server.auth.RequireBearer(request).id;
        if (body.accountId != accountId) throw ApiError(403, "forbidden");
        if (body.profileId != 0 && !_services.store.OwnsProfile(accountId, body.profileId))
            throw ApiError(404, "profile_not_found");
    }
    // The last value is the key the limits count by. Its prefixes keep accounts and addresses
    // apart, and guests behind one address share an allowance.
    AnalyticsEvent event{body.type,
                         body.name,
                         body.accountId,
                         body.profileId,
                         Serialize(body.parameters),
                         body.accountId != 0 ? "account " + std::to_string(body.accountId)
                                             : "address " + request.remoteAddress};
    if (!_events.TryTake(event.sender)) throw ApiError(429, "too_many_events");
    const int64_t now = _services.server.clock.Now();
    if (!_services.store.AddAnalyticsEvent(event, ProgressLimits::MAX_ANALYTICS_BYTES_PER_DAY, now))
        throw ApiError(429, "too_many_events");
    DropExpiredWhenDue(now);
    return {};
}

void AnalyticsService::DropExpiredWhenDue(int64_t now) {
    // Starts at 0, so the first event stored after a start triggers a sweep.
    int64_t due = _nextDrop.load();
    // One request takes the sweep; the others go on.
    if (now < due || !_nextDrop.compare_exchange_strong(due, now + 3600)) return;
    // Widened before multiplying, so the product is 64-bit: 30 days give 2592000 seconds.
    const int64_t before = now - int64_t{_services.server.config.analyticsRetentionDays} * 24 * 3600;
    constexpr int32_t BATCH = 5000; // a short write each, between the others
    // A short batch means nothing is left: 12000 expired events go as 5000, 5000 and 2000.
    while (_services.store.DropAnalyticsBefore(before, BATCH) == BATCH) {
    }
}

} // namespace Quillane::Server
