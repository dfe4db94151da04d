#include "security/RateLimiter.h"

#include "ManualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(RateLimiter, BlocksAKeyAtTheLimitUntilItsWindowEnds) {
    Quillane::Testing::ManualClock clock;
    Quillane::Server::RateLimiter limiter(clock, 3, 60);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(limiter.IsBlocked("a@b.fr"));
        limiter.Record("a@b.fr");
    }
    EXPECT_TRUE(limiter.IsBlocked("a@b.fr"));
    EXPECT_FALSE(limiter.IsBlocked("c@d.fr"));
    clock.Advance(59);
    EXPECT_TRUE(limiter.IsBlocked("a@b.fr"));
    clock.Advance(1);
    EXPECT_FALSE(limiter.IsBlocked("a@b.fr"));
    limiter.Record("a@b.fr"); // a new window starts with this one
    EXPECT_FALSE(limiter.IsBlocked("a@b.fr"));
}

TEST(RateLimiter, ForgetClearsTheKey) {
    Quillane::Testing::ManualClock clock;
    Quillane::Server::RateLimiter limiter(clock, 1, 60);
    limiter.Record("x");
    EXPECT_TRUE(limiter.IsBlocked("x"));
    limiter.Forget("x");
    EXPECT_FALSE(limiter.IsBlocked("x"));
}

} // namespace
