/*
 * Forwards each tracked analytics event to WebAPI through a subscription taken in Awake and given
 * up in OnDestroy.
 */
#include "backend/BackendAnalytics.h"

#include "app/Analytics.h"
#include "backend/WebAPI.h"

namespace Quillane {

void BackendAnalytics::Connect() {
    GameObject& object = Analytics::Instance().gameObject();
    // The lookup lets Connect be called again; a second bridge would send each event twice.
    if (!object.GetComponent<BackendAnalytics>()) object.AddComponent<BackendAnalytics>();
}

void BackendAnalytics::Awake() {
    _tracked = Analytics::Instance().tracked.Subscribe([](const AnalyticsEvent& event) {
        WebAPI::Instance().Analytics(event.kind, event.name, &event.parameters);
    });
}

void BackendAnalytics::OnDestroy() {
    if (auto* analytics = GetComponent<Analytics>()) analytics->tracked.Unsubscribe(_tracked);
}

} // namespace Quillane
