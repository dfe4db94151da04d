/*
 * Looks up the object behind each curve path when constructed, then samples the curves that found
 * one at a given state time. Sampling only reads values and appends them to the caller's list;
 * writing or blending them is left to the caller.
 */
#include "platform/anim/AnimationClipBinding.h"

#include "platform/anim/AnimatedPropertyWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Quillane {

AnimationClipBinding::AnimationClipBinding(GameObject& root, std::shared_ptr<const AnimationClip> clip)
    : _clip(std::move(clip)) {
    for (const ClipCurve& curve : _clip->curves()) {
        Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (!target) {
            Log::Error("animator on '{}': clip '{}' animates '{}', which does not exist", root.name(),
                       _clip->name(), curve.path);
            continue;
        }
        if (!AnimatedPropertyWriter::CanWrite(target->gameObject(), curve)) {
            Log::Error("animator on '{}': clip '{}' animates a property '{}' that '{}' does not have",
                       root.name(), _clip->name(),
                       curve.floatName.empty() ? "colour or sprite" : curve.floatName, curve.path);
            continue;
        }
        // The channel points into the clip's own curve list, which stays valid because the binding
        // shares ownership of the clip.
        _channels.push_back({&curve, target->gameObject()});
    }
}

void AnimationClipBinding::Sample(double stateTime, std::vector<ChannelSample>& out) const {
    const float local = _clip->LocalTime(stateTime);
    // The samples carry raw pointers, so they must be used before the target or the clip goes
    // away.
    for (const Channel& channel : _channels)
        if (GameObject* target = channel.target.get())
            out.push_back({target, channel.curve, _clip.get(), channel.curve->curve.Evaluate(local)});
}

} // namespace Quillane
