/*
 * Checks what Event does when handlers are added or removed while Invoke is calling them. Handlers
 * run in subscription order; a removal takes effect within the running dispatch, while an addition
 * waits for the next one. The token returned by Subscribe is what Unsubscribe needs later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Quillane {
namespace {

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, HandlerUnsubscribingItselfRunsOnceAndTheOthersStillRun) {
    Event<> event;
    int once = 0;
    int other = 0;
    // Declared before Subscribe because the handler captures it by reference; it holds the real
    // token by the time Invoke runs the handler.
    Subscription token = 0;
    token = event.Subscribe([&] {
        ++once;
        event.Unsubscribe(token);
    });
    event.Subscribe([&] { ++other; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(other, 2);
}

TEST(Event, HandlerUnsubscribedByAnEarlierOneIsNotCalledInTheSameDispatch) {
    Event<> event;
    bool later = false;
    Subscription laterToken = 0;
    event.Subscribe([&] { event.Unsubscribe(laterToken); });
    laterToken = event.Subscribe([&] { later = true; });
    event.Invoke();
    EXPECT_FALSE(later);
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, HandlerSubscribedDuringADispatchWaitsForTheNext) {
    Event<> event;
    int added = 0;
    // The outer handler adds one more on every Invoke. The second Invoke runs only the one added
    // by the first, so the count is 1 and not 2.
    event.Subscribe([&] { event.Subscribe([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, ClearDuringADispatchStopsTheRest) {
    Event<> event;
    bool second = false;
    event.Subscribe([&] { event.Clear(); });
    event.Subscribe([&] { second = true; });
    event.Invoke();
    EXPECT_FALSE(second);
    EXPECT_TRUE(event.empty());
}

TEST(Event, UnknownTokenIsRefused) {
    Event<> event;
    const Subscription token = event.Subscribe([] {});
    EXPECT_TRUE(event.Unsubscribe(token));
    // A token works once: after a successful removal it is as unknown as a number that was not
    // handed out.
    EXPECT_FALSE(event.Unsubscribe(token));
    EXPECT_FALSE(event.Unsubscribe(12345));
}

} // namespace
} // namespace Quillane
