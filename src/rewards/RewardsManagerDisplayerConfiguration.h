/*
 * Holds the waits RewardsManagerDisplayer puts between its steps, described by name so that
 * content can replace the defaults.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillane {

// The pauses of the full-screen sequence, in seconds (GameData/Rewards/RewardsManagerDisplayerConfiguration).
struct RewardsManagerDisplayerConfiguration {
    // Before the star row appears.
    float fullScreenDelay1 = 0.5f;
    // Between the star row and the burrow icon.
    float fullScreenDelay2 = 1.0f;
    // After a gift shown outside the star loop.
    float fullScreenDelay3 = 1.0f;
    float timeBetweenEachFruit = 0.2f;
    float timeBetweenEachStar = 0.75f;
    float openGiftDelay = 0.5f;
    // After the last star, before the new total is committed.
    float endLoopDelay = 0.7f;
};
BOOST_DESCRIBE_STRUCT(RewardsManagerDisplayerConfiguration, (),
                      (fullScreenDelay1, fullScreenDelay2, fullScreenDelay3, timeBetweenEachFruit,
                       timeBetweenEachStar, openGiftDelay, endLoopDelay))

} // namespace Quillane
