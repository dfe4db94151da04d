/*
 * Plays one named clip at a time by passing its sample function a progress from 0 to 1 each frame.
 * The name is looked up again on each Update, so removing the playing clip stops it without its
 * end event.
 */
#include "ui/AnimationController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Quillane {

void AnimationController::AddClip(std::string name, Clip clip) {
    _clips[std::move(name)] = std::move(clip);
}

void AnimationController::RemoveClip(std::string_view name) {
    if (const auto it = _clips.find(name); it != _clips.end()) _clips.erase(it);
}

bool AnimationController::HasClip(std::string_view name) const {
    return _clips.find(name) != _clips.end();
}

void AnimationController::Play(std::string_view name) {
    const auto it = _clips.find(name);
    if (it == _clips.end()) {
        Log::Error("AnimationController on {}: no clip \"{}\"", this->name(), name);
        return;
    }
    _playing = it->first;
    _time = 0.0f;
    // Shows the first pose at once instead of waiting for the next Update.
    if (it->second.sample) it->second.sample(0.0f);
}

void AnimationController::Update() {
    if (_playing.empty()) return;
    const auto it = _clips.find(_playing);
    if (it == _clips.end()) {
        _playing.clear();
        return;
    }
    const Clip& clip = it->second;
    _time += Time::deltaTime();
    // With length 2, a time of 0.5 gives 0.25; a clip without length ends on its first Update.
    const float normalized = clip.length > 0.0f ? Mathf::Clamp01(_time / clip.length) : 1.0f;
    if (clip.sample) clip.sample(normalized);
    if (normalized >= 1.0f) {
        // Cleared before the end event, or a clip started there would be wiped.
        _playing.clear();
        // The end event may play another clip.
        if (clip.onEnd) clip.onEnd();
    }
}

} // namespace Quillane
