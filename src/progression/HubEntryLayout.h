#pragma once

#include "progression/ETarget.h"
#include "wire/ELevelType.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The plain hub page until the hub street exists (GameData/Layouts/HubEntryLayout): its houses, each
// with its entrances, and the burrow's door.
struct HubEntrance {
    ETarget target = ETarget::Scene;
    std::string label;
    std::string sceneName; // for ETarget::Scene
};
BOOST_DESCRIBE_STRUCT(HubEntrance, (), (target, label, sceneName))

struct HubHouse {
    ELevelType levelType = ELevelType::COUNT; // COUNT: a house of no activity (its picture and title given)
    std::string title;                        // empty: the type's cover title
    std::string picture;                      // empty: the type's cover picture
    std::vector<HubEntrance> entrances;
};
BOOST_DESCRIBE_STRUCT(HubHouse, (), (levelType, title, picture, entrances))

struct HubEntryLayout {
    static constexpr const char* PATH = "GameData/Layouts/HubEntryLayout";

    std::vector<HubHouse> houses;
    HubEntrance burrow{ETarget::Scene, "Le terrier", "Terrier"};
    std::string burrowPicture = "UI/Rewards/burrow";
    std::string basketPicture = "UI/Hub/basket";
    std::string background = "UI/Home/background";
};
BOOST_DESCRIBE_STRUCT(HubEntryLayout, (), (houses, burrow, burrowPicture, basketPicture, background))

} // namespace Quillane
