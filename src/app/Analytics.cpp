/*
 * Funnels event and screen reports into the three-argument TrackEvent, which logs the event and
 * then raises it on `tracked`. The shorter overloads only fill in the kind.
 */
#include "app/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/PersistentService.h"

namespace Quillane {

Analytics& Analytics::Instance() {
    return *PersistentService<Analytics>::Get("Analytics");
}

void Analytics::TrackEvent(std::string_view kind, std::string_view name, AnalyticsParameters parameters) {
    AnalyticsEvent event{std::string(kind), std::string(name), std::move(parameters)};
    std::string shown;
    // Parameters are joined in key order, since they sit in a std::map: {b: 2, a: 1} is logged as
    // " a=1 b=2".
    for (const auto& [key, value] : event.parameters)
        shown += " " + key + "=" + value;
    Log::Info("Analytics {} \"{}\"{}", event.kind, event.name, shown);
    tracked.Invoke(event);
}

void Analytics::TrackEvent(std::string_view name, AnalyticsParameters parameters) {
    TrackEvent(eventType, name, std::move(parameters));
}

void Analytics::TrackScreenVisit(std::string_view name) {
    TrackEvent(screenEventtype, name, {});
}

AnalyticsParameters Analytics::GetEventParameter(std::string key, std::string value) {
    return {{std::move(key), std::move(value)}};
}

} // namespace Quillane
