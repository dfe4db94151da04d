#pragma once

#include "engagement/AppReviewRequestConfiguration.h"
#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

// Placed on the dashboard: counts the visits and, on the configured ones, asks for a store review a
// few seconds after the screen starts (cancelled with the screen). A desktop has no in-app review
// service: the request is the log line "Review call".
class AppReviewRequestSetter : public Component {
public:
    static constexpr std::string_view VISITS_KEY = "Profile Progression Visits Count";

    AppReviewRequestConfiguration configuration;

    // Counts this visit and starts the request when it is one that asks.
    void CheckRequest();
    bool requestPending() const { return _pending; }

protected:
    void Start() override { CheckRequest(); }

private:
    Task RequestReview();

    bool _pending = false;
};

} // namespace Quillane
