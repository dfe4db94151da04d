#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Quillane {

// The game's draws (levels, pea places and colours, the order of cards, fish and flowers). One generator for
// the process; tests seed it so that a draw is repeatable.
class Random {
public:
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static void Seed(std::uint32_t seed);

    // A uniform random order of `items`: a random one of those left is taken, again and again.
    template <class T> static std::vector<T> Shuffled(std::vector<T> items) {
        std::vector<T> order;
        order.reserve(items.size());
        while (!items.empty()) {
            const auto pick = static_cast<std::size_t>(Range(0, static_cast<int>(items.size())));
            order.push_back(std::move(items[pick]));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        return order;
    }

private:
    static std::mt19937& Generator();
};

} // namespace Quillane
