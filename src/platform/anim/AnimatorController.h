#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorControllerRecord.h"

namespace Quillane {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0; // index into parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = AnyState; // index into states(), or AnyState
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    std::vector<AnimatorCondition> conditions;

    static constexpr int AnyState = -1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // null: shows nothing, lasts no time
    float speed = 1;
};

// A checked state machine shared by every animator that plays it. Faults in the record are logged
// with the controller's name and the faulty part is left out: a duplicate state, an unknown parameter
// type, a transition naming an unknown state or parameter or comparing the wrong kind of parameter.
// A transition with neither conditions nor exit time would fire every frame: it waits for the end of
// the state instead (exit time 1).
class AnimatorController {
public:
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;

    // Clips are loaded from Resources unless a resolver is given; a missing clip is logged and its
    // state shows nothing.
    static std::shared_ptr<AnimatorController> Build(const AnimatorControllerRecord& record, std::string name,
                                                     const ClipResolver& clips = {});

    const std::string& name() const { return _name; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }
    // -1 when there is no state at all.
    int defaultState() const { return _defaultState; }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    bool AddTransition(const AnimatorTransitionRecord& record);

    std::string _name;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = -1;
};

} // namespace Quillane
