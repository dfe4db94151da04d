#pragma once

#include <cstdint>
#include <string>

namespace Quillane::Server {

// One granted reward, as the game applies it: a kind ("consumable", "collectable", "customization"),
// the item's number and how many.
struct Reward {
    static constexpr const char* CONSUMABLE = "consumable";
    static constexpr const char* COLLECTABLE = "collectable";
    static constexpr const char* CUSTOMIZATION = "customization";
    static constexpr uint32_t STAR = 1;
    static constexpr uint32_t FIRST_FRUIT = 1;      // Blueberry
    static constexpr uint32_t LAST_FRUIT = 8;       // Strawberry
    static constexpr uint32_t LAST_CONSUMABLE = 10; // Worm

    std::string type;
    uint32_t id = 0;
    uint32_t quantity = 0;

    bool operator==(const Reward&) const = default;
};

} // namespace Quillane::Server
