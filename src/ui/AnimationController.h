#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillane {

// Plays named clips on its object, one at a time. A clip samples a function of its normalized time each
// frame and runs its end event when it reaches its length (the animation events of a panel's clips).
class AnimationController : public Component {
public:
    struct Clip {
        float length = 0.25f; // seconds
        std::function<void(float normalizedTime)> sample;
        std::function<void()> onEnd;
    };

    void AddClip(std::string name, Clip clip);
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) const;
    // From the start; an unknown clip is logged and nothing plays.
    void Play(std::string_view name);
    void StopAnimation() { _playing.clear(); }
    bool IsInAnimation() const { return !_playing.empty(); }
    const std::string& playingClip() const { return _playing; }

protected:
    void Update() override;

private:
    std::map<std::string, Clip, std::less<>> _clips;
    std::string _playing;
    float _time = 0.0f;
};

} // namespace Quillane
