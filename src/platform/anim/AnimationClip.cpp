/*
 * Turns an authored record into a clip ready for sampling, then answers what playback asks of it:
 * where a running time falls within the clip, and which events a step crossed. Build settles the
 * curves, sorted events, sprite list and duration; LocalTime and CollectEvents only read them.
 * Both take the time since the state began, unwrapped, so a caller keeps one growing total and
 * looping is worked out here.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

// A pathological frame (a huge delta over a tiny looping clip) fires at most this many passes.
constexpr double MaxPassesPerStep = 64;

std::optional<Interpolation> ParseInterpolation(std::string_view name) {
    if (name == "linear") return Interpolation::Linear;
    if (name == "step") return Interpolation::Step;
    if (name == "smooth") return Interpolation::Smooth;
    return std::nullopt;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::Build(const AnimationClipRecord& record, std::string name,
                                                    const SpriteResolver& sprites) {
    auto clip = std::make_shared<AnimationClip>();
    clip->_name = std::move(name);
    clip->_loop = record.loop;
    float lastTime = 0;
    for (const CurveRecord& source : record.curves) {
        const std::optional<AnimatedProperty> property = ParseAnimatedProperty(source.property);
        const std::optional<Interpolation> fallback = ParseInterpolation(source.interpolation);
        if (!property || !fallback) {
            Log::Error(
                "animation clip '{}': curve '{}' '{}' has no property or an unknown interpolation '{}'",
                clip->_name, source.path, source.property, source.interpolation);
            continue;
        }
        ClipCurve curve{source.path, *property, *property == AnimatedProperty::Float ? source.property : ""};
        std::vector<Keyframe> keys;
        bool valid = true;
        for (const KeyframeRecord& key : source.keys) {
            // An unknown name on a single key drops the whole curve, because the segment starting
            // at that key would have no defined shape.
            const std::optional<Interpolation> own =
                key.interpolation.empty() ? fallback : ParseInterpolation(key.interpolation);
            if (!own) {
                Log::Error("animation clip '{}': unknown interpolation '{}' at {} s of '{}' '{}'",
                           clip->_name, key.interpolation, key.time, source.path, source.property);
                valid = false;
                break;
            }
            Keyframe frame{key.time, key.value, key.inTangent, key.outTangent, *own};
            if (IsDiscrete(*property)) frame.interpolation = Interpolation::Step;
            if (*property == AnimatedProperty::Sprite) {
                Sprite sprite = ResolveSprite(sprites, key.sprite);
                if (!sprite)
                    Log::Error("animation clip '{}': no sprite '{}' for '{}'", clip->_name, key.sprite,
                               source.path);
                // The key's value becomes the sprite's place in the list shared by the whole clip:
                // if an earlier curve added two sprites, this one starts at 2. A sprite that was
                // not found is stored as well, so index and list stay in step.
                frame.value = static_cast<float>(clip->_sprites.size());
                clip->_sprites.push_back(std::move(sprite));
            }
            keys.push_back(frame);
        }
        if (!valid) continue;
        curve.curve = AnimationCurve(std::move(keys));
        lastTime = std::max(lastTime, curve.curve.endTime());
        clip->_curves.push_back(std::move(curve));
    }
    clip->_events = record.events;
    for (const AnimationEvent& event : record.events)
        lastTime = std::max(lastTime, event.time);
    // A stable sort keeps events authored for the same time in their authored order, which is also
    // the order CollectEvents appends them in.
    std::stable_sort(clip->_events.begin(), clip->_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Dropped curves have not counted towards lastTime. A positive authored duration wins even if
    // keys lie beyond it.
    clip->_duration = record.duration > 0 ? record.duration : lastTime;
    return clip;
}

float AnimationClip::LocalTime(double time) const {
    if (_duration <= 0) return 0;
    if (!_loop) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(_duration)));
    // With a duration of 2, a time of 5 gives 1 here but 2 in a clip that does not loop. A time of
    // exactly 2 wraps to 0.
    return static_cast<float>(std::fmod(std::max(time, 0.0), static_cast<double>(_duration)));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<AnimationEvent>& out) const {
    if (_events.empty() || to < from) return;
    // The start is excluded and the end included, so an event at 1 fires in a step from 0.5 to 1
    // and not again in the step from 1 to 1.5.
    const auto crossed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    // A looping clip without length is handled as a single pass, since the code below divides by
    // the length.
    if (!_loop || _duration <= 0) {
        for (const AnimationEvent& event : _events)
            if (crossed(event.time)) out.push_back(event);
        return;
    }
    const double length = _duration;
    const double last = std::floor(to / length);
    const double first = std::max(std::floor(from / length), last - MaxPassesPerStep);
    // For a length of 2, an event at 0.5 and a step from 1.5 to 4.6, passes 0 to 2 put the event
    // at 0.5, 2.5 and 4.5, and the last two are crossed.
    for (double pass = first; pass <= last; ++pass)
        for (const AnimationEvent& event : _events)
            if (crossed(pass * length + event.time)) out.push_back(event);
}

} // namespace Quillane
