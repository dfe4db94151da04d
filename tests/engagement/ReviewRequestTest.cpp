/*
 * Checks on which visits of a screen the review is asked for, and what leaving early or switching
 * requests off does. A visit is a screen object created with the setter, stepped past the delay
 * and destroyed; the request is recognised by its line in the log. The visit count lives in the
 * settings store, so it carries over from one screen object to the next within a test.
 */
#include "ProgressionFixture.h"

#include "engagement/AppReviewRequestSetter.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/io/SettingsStore.h"

#include <vector>

namespace Quillane {

namespace {

class ReviewRequestTest : public ProgressionFixture {
protected:
    // One visit of the screen that holds the setter: whether it asked, once its delay has passed.
    bool Visit(const AppReviewRequestConfiguration& configuration = {}) {
        LogCapture log;
        GameObject& screen = GameObject::Create("ProfileProgression");
        // The configuration goes in before the first frame, and the setter has to see it by then.
        screen.AddComponent<AppReviewRequestSetter>().configuration = configuration;
        Step();
        // Sixty frames to the second and two to spare: a delay of 2 would give 122 frames.
        Step(static_cast<int>(configuration.storeReviewRequestDelay * 60) + 2);
        GameObject::Destroy(screen);
        Step();
        return log.Contains("Review call");
    }
    int StoredVisits() { return SettingsStore::Main().GetInt(AppReviewRequestSetter::VISITS_KEY, 0); }
};

TEST_F(ReviewRequestTest, TheDefaultsAskOnTheSecondVisitThenEveryThird) {
    std::vector<int> asked;
    for (int visit = 1; visit <= 11; ++visit)
        if (Visit()) asked.push_back(visit);
    EXPECT_EQ(asked, (std::vector<int>{2, 5, 8, 11}));
    // Visits that ask nothing are counted as well.
    EXPECT_EQ(StoredVisits(), 11);
}

TEST_F(ReviewRequestTest, OtherConfigurations) {
    struct Case {
        int threshold;
        int modulo;
        std::vector<int> asks; // among visits 1 to 9
    } cases[] = {
        {2, 0, {2}}, // without a modulo, only the threshold's visit
        {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, 3, {5, 8}}, // visit 2 is before the first visit that asks
    };
    // AsksOn is called directly, without screen or stored count. With 5 and 3 it holds for 5 and
    // 8, and the next, 11, is out of range. A modulo of 0 needs its own path, as a remainder by
    // zero is undefined.
    for (const Case& c : cases) {
        AppReviewRequestConfiguration configuration;
        configuration.visitsCountThresholdToRequestAppReview = c.threshold;
        configuration.visitsCountModuloToRequestAppReview = c.modulo;
        std::vector<int> asks;
        for (int visit = 1; visit <= 9; ++visit)
            if (configuration.AsksOn(visit)) asks.push_back(visit);
        EXPECT_EQ(asks, c.asks) << c.threshold << " " << c.modulo;
    }
}

TEST_F(ReviewRequestTest, LeavingBeforeTheDelayCancelsTheRequest) {
    // One visit already stored makes this the second, which asks by default.
    SettingsStore::Main().SetInt(AppReviewRequestSetter::VISITS_KEY, 1);
    LogCapture log;
    GameObject& screen = GameObject::Create("ProfileProgression");
    auto& setter = screen.AddComponent<AppReviewRequestSetter>();
    Step(2);
    EXPECT_TRUE(setter.requestPending());
    // The default delay has to end after these nine seconds and within the three that follow the
    // destruction; if it changes, these frame counts must follow.
    Step(9 * 60);
    GameObject::Destroy(screen);
    Step(3 * 60);
    EXPECT_FALSE(log.Contains("Review call"));
    // The visit stays counted although its request was dropped.
    EXPECT_EQ(StoredVisits(), 2);
}

TEST_F(ReviewRequestTest, TheSwitchOffStopsTheCountingToo) {
    AppReviewRequestConfiguration off;
    off.requestsReview = false;
    // Three visits include the second, on which the defaults would have asked.
    for (int visit = 0; visit < 3; ++visit)
        EXPECT_FALSE(Visit(off));
    EXPECT_EQ(StoredVisits(), 0);
}

} // namespace

} // namespace Quillane
