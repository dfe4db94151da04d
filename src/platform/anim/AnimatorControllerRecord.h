#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Quillane {

// The JSON shape of an animator's state machine, as authored. AnimatorController::Build checks it.

// `type`: "trigger", "bool", "int" or "float"; `defaultValue` is its starting value (non-zero = true).
struct AnimatorParameterRecord {
    std::string name;
    std::string type;
    float defaultValue = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameterRecord, (), (name, type, defaultValue))

// `mode`: "if" (a trigger set or a bool true), "ifNot" (a bool false), "greater", "less", "equals",
// "notEqual" (ints and floats against `threshold`).
struct AnimatorConditionRecord {
    std::string parameter;
    std::string mode = "if";
    float threshold = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorConditionRecord, (), (parameter, mode, threshold))

// `from` "*" is any state. With `hasExitTime` the transition waits until the state's normalized time
// reaches `exitTime` (1 = the end of its first pass). `duration` in seconds: 0 switches at once,
// more cross-fades.
struct AnimatorTransitionRecord {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    std::vector<AnimatorConditionRecord> conditions;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransitionRecord, (), (from, to, hasExitTime, exitTime, duration, conditions))

// `clip` is a resource path ("" for a state that shows nothing).
struct AnimatorStateRecord {
    std::string name;
    std::string clip;
    float speed = 1;
};
BOOST_DESCRIBE_STRUCT(AnimatorStateRecord, (), (name, clip, speed))

struct AnimatorControllerRecord {
    std::string defaultState;
    std::vector<AnimatorParameterRecord> parameters;
    std::vector<AnimatorStateRecord> states;
    std::vector<AnimatorTransitionRecord> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimatorControllerRecord, (), (defaultState, parameters, states, transitions))

} // namespace Quillane
