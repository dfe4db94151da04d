#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// Where the peas of a word lie, in world units: two zigzag rows centred on the spawner, as wide as
// the number of peas asks (min for 4 peas or fewer, max for 14 or more).
struct PeaSpawnerConfiguration {
    Vector2 _zoneCenter;
    struct Range {
        float min = 2.5f;
        float max = 8.0f;
    } _zoneSizeX;
    float _zoneSizeY = 1.5f;
    float _randomizeFactor = 0.4f;

    float SpreadWidth(std::size_t peaCount) const {
        const float t = Mathf::Clamp01((static_cast<float>(peaCount) - 4.0f) / 10.0f);
        return _zoneSizeX.min + (_zoneSizeX.max - _zoneSizeX.min) * t;
    }
};

} // namespace Quillane
