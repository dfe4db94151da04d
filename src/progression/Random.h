#pragma once

#include <cstdint>
#include <random>

namespace Quillane {

// The game's draws (levels, pea places and colours). One generator for the process; tests seed it
// so that a draw is repeatable.
class Random {
public:
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

} // namespace Quillane
