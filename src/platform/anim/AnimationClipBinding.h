#pragma once

#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quillane {

// One sampled value of a clip, ready to write (or blend with another state's).
struct ChannelSample {
    GameObject* target;
    const ClipCurve* curve;
    const AnimationClip* clip;
    float value;

    // The same property of the same object (two clips may both drive it).
    bool SameChannel(const ChannelSample& other) const {
        return target == other.target && curve->property == other.curve->property &&
               curve->floatName == other.curve->floatName;
    }
};

// A clip's curves resolved against the objects below an animator's object, once. A path that names
// no object, or an object without what the curve drives, is logged here, once, and its curve skipped
// from then on; an object destroyed later is skipped quietly.
class AnimationClipBinding {
public:
    AnimationClipBinding(GameObject& root, std::shared_ptr<const AnimationClip> clip);

    const AnimationClip& clip() const { return *_clip; }
    void Sample(double stateTime, std::vector<ChannelSample>& out) const;

private:
    struct Channel {
        const ClipCurve* curve;
        Ref<GameObject> target;
    };
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Channel> _channels;
};

} // namespace Quillane
