#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace Quillane {

// A picture drawn by day and its night version: the night's colours are the picture's own (drawing a
// tint over the street each frame would cost the software renderer more than the picture).
class DayNightSprite : public Component {
public:
    Sprite day;
    Sprite night;

    void SetNight(bool isNight);
};

} // namespace Quillane
