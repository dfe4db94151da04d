/*
 * Counts a visit on the device and, when the configuration picks that visit, starts a task that
 * waits before making the request. With requestsReview off, visits are not even counted.
 */
#include "engagement/AppReviewRequestSetter.h"

#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/io/SettingsStore.h"

namespace Quillane {

void AppReviewRequestSetter::CheckRequest() {
    if (!configuration.requestsReview) return;
    SettingsStore& store = SettingsStore::Main();
    // Counted from 1: with the default threshold 2 and modulo 3, visits 2, 5 and 8 ask.
    const int visit = store.GetInt(VISITS_KEY, 0) + 1;
    store.SetInt(VISITS_KEY, visit);
    store.Save();
    if (configuration.AsksOn(visit)) StartTask(RequestReview());
}

Task AppReviewRequestSetter::RequestReview() {
    _pending = true;
    co_await WaitSeconds{configuration.storeReviewRequestDelay};
    _pending = false;
    Log::Info("Review call");
}

} // namespace Quillane
