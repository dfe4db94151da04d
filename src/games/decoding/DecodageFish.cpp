/*
 * Moves the fish on a sine wave in local space, from time it adds up itself.
 */
#include "games/decoding/DecodageFish.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Quillane {

void DecodageFish::Update() {
    _time += Time::deltaTime();
    Vector3 position = transform().localPosition();
    // Only y is replaced, so x and z stay as placed; at 2.2 radians per second a full bob takes
    // about 2.9 seconds.
    position.y = bobHeight * std::sin(_time * bobSpeed + phase);
    transform().SetLocalPosition(position);
}

} // namespace Quillane
