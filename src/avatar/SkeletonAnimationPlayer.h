#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace Quillane {

class Animator;

// Plays a skeleton's animations by name from authored events: once (then back to the state it played
// before), in a loop, or faster or slower.
class SkeletonAnimationPlayer : public Component {
public:
    Ref<Animator> animator;

    void PlayOnce(std::string_view state);
    void PlayLoop(std::string_view state);
    void SetTimeScale(float scale);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Finished(const std::string& state);

    std::string _once;
    std::string _before;
    std::string _looping;
    Ref<Animator> _heard;
    Subscription _token = 0;
};

} // namespace Quillane
