#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace QuillaneAPI {

// One granted reward. type: "consumable", "collectable" or "customization"; id: the consumable or
// collectable number, or the customization id 1000000 + set x 100 + slot.
struct RewardInfo {
    std::string type;
    std::uint32_t id = 0;
    std::uint32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (type, id, quantity))

} // namespace QuillaneAPI
