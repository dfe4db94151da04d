#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace Quillane {

// When the dashboard asks for a store review (GameData/AppReviewRequestConfiguration).
struct AppReviewRequestConfiguration {
    static constexpr const char* PATH = "GameData/AppReviewRequestConfiguration";

    float storeReviewRequestDelay = 10; // seconds between the screen's start and the request
    std::int32_t visitsCountThresholdToRequestAppReview = 2; // the first visit that asks
    std::int32_t visitsCountModuloToRequestAppReview = 3; // then every this many visits; 0: that visit only
    bool requestsReview = true;

    // Whether visit `visit` (counted from 1) asks.
    bool AsksOn(std::int32_t visit) const {
        const std::int32_t since = visit - visitsCountThresholdToRequestAppReview;
        if (visitsCountModuloToRequestAppReview == 0) return since == 0;
        return since >= 0 && since % visitsCountModuloToRequestAppReview == 0;
    }
};
BOOST_DESCRIBE_STRUCT(AppReviewRequestConfiguration, (),
                      (storeReviewRequestDelay, visitsCountThresholdToRequestAppReview,
                       visitsCountModuloToRequestAppReview, requestsReview))

} // namespace Quillane
