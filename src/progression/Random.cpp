/*
 * Draws integers and floats from one Mersenne Twister, created on first use with a seed from the
 * system's random device and shared by all callers until Seed restarts it.
 */
#include "progression/Random.h"

namespace Quillane {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace Quillane
