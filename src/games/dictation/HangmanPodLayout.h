#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>
#include <vector>

namespace Quillane {

// The pod: its two ends (the right one mirrored), the middle stretched between them, and the slots.
struct HangmanPodLayout {
    LayoutPoint position{0, -0.15f};
    std::vector<std::string> endFrames{"UI/Dictation/pod_end_0", "UI/Dictation/pod_end_1"};
    float endWidth = 1.0f;        // how much room an end takes beside the slots
    float endPictureWidth = 1.2f; // its picture, a little wider: it overlaps the middle
    float endOverlap = 0.05f;     // an open end sits this far over its slot
    std::string middle = "UI/Dictation/pod_middle";
    std::string slot = "UI/Dictation/slot";
    float slotWidth = 1.4f;
    std::string slotCircle = "UI/Dictation/slot_circle";
    float slotCircleWidth = 1.0f;
    std::string currentSlotColor = "#FFA300"; // the circle of the slot to fill next
    std::string slotColor1 = "#FFFFFF";       // the others are drawn between these two
    std::string slotColor2 = "#F5EDD9";
};
BOOST_DESCRIBE_STRUCT(HangmanPodLayout, (),
                      (position, endFrames, endWidth, endPictureWidth, endOverlap, middle, slot, slotWidth,
                       slotCircle, slotCircleWidth, currentSlotColor, slotColor1, slotColor2))

} // namespace Quillane
