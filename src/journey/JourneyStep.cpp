/*
 * Writes a target as text: the rounded point if set, otherwise the quoted label.
 */
#include "journey/JourneyStep.h"

#include <cmath>

namespace Quillane {

std::string JourneyTarget::Describe() const {
    if (!point) return '"' + label + '"';
    return std::to_string(std::lround(point->x)) + "," + std::to_string(std::lround(point->y));
}

} // namespace Quillane
