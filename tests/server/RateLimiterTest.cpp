/*
 * Drives the rate limiter with a clock moved by hand, so the end of a window is checked to the
 * second without waiting, and checks that an event given back makes room again.
 */
#include "security/RateLimiter.h"

#include "ManualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(RateLimiter, BlocksAKeyAtTheLimitUntilItsWindowEnds) {
    Quillane::Testing::ManualClock clock;
    Quillane::Server::RateLimiter limiter(clock, 3, 60);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.TryTake("a@b.fr"));
    EXPECT_FALSE(limiter.TryTake("a@b.fr"));
    EXPECT_TRUE(limiter.IsBlocked("a@b.fr"));
    EXPECT_FALSE(limiter.IsBlocked("c@d.fr"));
    // At 59 of 60 seconds the key is still blocked; one more second ends the window.
    clock.Advance(59);
    EXPECT_TRUE(limiter.IsBlocked("a@b.fr"));
    clock.Advance(1);
    EXPECT_FALSE(limiter.IsBlocked("a@b.fr"));
    EXPECT_TRUE(limiter.TryTake("a@b.fr")); // a new window starts with this one
    EXPECT_FALSE(limiter.IsBlocked("a@b.fr"));
}

TEST(RateLimiter, AnEventGivenBackFreesItsPlace) {
    Quillane::Testing::ManualClock clock;
    Quillane::Server::RateLimiter limiter(clock, 1, 60);
    EXPECT_TRUE(limiter.TryTake("x"));
    EXPECT_TRUE(limiter.IsBlocked("x"));
    limiter.GiveBack("x");
    EXPECT_TRUE(limiter.TryTake("x"));
}

} // namespace
