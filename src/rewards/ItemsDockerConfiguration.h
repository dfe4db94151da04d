#pragma once

#include <boost/describe.hpp>

namespace Quillane {

// The pauses of the docking, in seconds (GameData/Rewards/ItemsDockerConfiguration).
struct ItemsDockerConfiguration {
    float dockThingsDelay1 = 0.5f;
    float dockThingsDelay2 = 0.75f;
    float dockThingsDelay3 = 0.5f;
};
BOOST_DESCRIBE_STRUCT(ItemsDockerConfiguration, (), (dockThingsDelay1, dockThingsDelay2, dockThingsDelay3))

} // namespace Quillane
