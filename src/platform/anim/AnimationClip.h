#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationClipRecord.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/SpriteResolver.h"

namespace Quillane {

// One animated channel: a property of the object at `path` below the animator's object.
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string floatName; // the registered name of a Float property
    AnimationCurve curve;  // for Sprite: the index into the clip's sprites
};

// A checked, ready-to-sample animation: curves, events sorted by time, and the sprites its sprite
// curves show. Loaded by resource path (AnimResources) or built from a record.
class AnimationClip {
public:
    // Curves with an unknown interpolation or no property, and sprites that cannot be found, are
    // logged with the clip's name; the rest of the clip is kept. Sprites come from Resources unless a
    // resolver is given.
    static std::shared_ptr<AnimationClip> Build(const AnimationClipRecord& record, std::string name,
                                                const SpriteResolver& sprites = {});

    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    bool loop() const { return _loop; }
    const std::vector<ClipCurve>& curves() const { return _curves; }
    const std::vector<AnimationEvent>& events() const { return _events; }
    const std::vector<Sprite>& sprites() const { return _sprites; }

    // The time within the clip for a time since the state began: wrapped when looping, else clamped.
    float LocalTime(double time) const;
    // Appends the events crossed going from `from` to `to` (times since the state began): those after
    // `from` (or at it, with includeFrom) up to `to` included, once per pass of a looping clip.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& out) const;

private:
    std::string _name;
    float _duration = 0;
    bool _loop = false;
    std::vector<ClipCurve> _curves;
    std::vector<AnimationEvent> _events;
    std::vector<Sprite> _sprites;
};

} // namespace Quillane
