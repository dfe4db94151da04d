/*
 * Turns an authored AnimatorControllerRecord into a controller whose transitions refer to states
 * and parameters by index instead of by name. Build reads parameters and states first, because
 * AddTransition looks names up in those two lists and stores the positions it finds. Entries are
 * only appended, so a stored index keeps its meaning. A faulty entry is logged and skipped while
 * the rest goes on, so callers get a controller back even from a bad record.
 */
#include "platform/anim/AnimatorController.h"

#include <optional>

#include "platform/anim/IndexOfName.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace Quillane {

namespace {

// Matching is exact and case-sensitive, so "Bool" gives nullopt and Build drops the parameter.
std::optional<AnimatorParameterType> ParseType(std::string_view type) {
    if (type == "trigger") return AnimatorParameterType::Trigger;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "float") return AnimatorParameterType::Float;
    return std::nullopt;
}

// For an unknown word the result is nullopt, which makes AddTransition refuse the whole
// transition.
std::optional<AnimatorConditionMode> ParseMode(std::string_view mode) {
    if (mode == "if") return AnimatorConditionMode::If;
    if (mode == "ifNot") return AnimatorConditionMode::IfNot;
    if (mode == "greater") return AnimatorConditionMode::Greater;
    if (mode == "less") return AnimatorConditionMode::Less;
    if (mode == "equals") return AnimatorConditionMode::Equals;
    if (mode == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// "if" reads triggers and bools, "ifNot" bools only, comparisons ints and floats.
bool Compatible(AnimatorConditionMode mode, AnimatorParameterType type) {
    // A type that is not a flag is Int or Float, so the last return covers the four comparison
    // modes: "greater" on a bool has flag true and is refused.
    const bool flag = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    if (mode == AnimatorConditionMode::If) return flag;
    if (mode == AnimatorConditionMode::IfNot) return type == AnimatorParameterType::Bool;
    return !flag;
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::Build(const AnimatorControllerRecord& record,
                                                              std::string name, const ClipResolver& clips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::move(name);
    // Refers to the member, since `name` was moved from on the line above.
    const std::string& id = controller->_name;
    for (const AnimatorParameterRecord& parameter : record.parameters) {
        const std::optional<AnimatorParameterType> type = ParseType(parameter.type);
        // The lookup sees only parameters accepted so far: of two valid "speed" entries the first
        // wins, but one refused for its type does not block a later valid one.
        if (!type || parameter.name.empty() || controller->FindParameter(parameter.name) >= 0) {
            Log::Error(
                "animator controller '{}': parameter '{}' of type '{}' is a duplicate or of no known type",
                id, parameter.name, parameter.type);
            continue;
        }
        controller->_parameters.push_back({parameter.name, *type, parameter.defaultValue});
    }
    for (const AnimatorStateRecord& state : record.states) {
        if (state.name.empty() || controller->FindState(state.name) >= 0) {
            Log::Error("animator controller '{}': state '{}' is unnamed or a duplicate", id, state.name);
            continue;
        }
        std::shared_ptr<const AnimationClip> clip;
        if (!state.clip.empty()) {
            // An empty std::function throws when called, so it is tested before use.
            clip = clips ? clips(state.clip) : Resources::Load<AnimationClip>(state.clip);
            if (!clip)
                Log::Error("animator controller '{}': state '{}' has no clip '{}'", id, state.name,
                           state.clip);
        }
        // The state is kept even when its clip failed to load, so transitions that name it still
        // resolve.
        controller->_states.push_back({state.name, std::move(clip), state.speed});
    }
    for (const AnimatorTransitionRecord& transition : record.transitions)
        if (!controller->AddTransition(transition))
            Log::Error("animator controller '{}': transition '{}' -> '{}' names an unknown state or a wrong "
                       "condition; left out",
                       id, transition.from, transition.to);
    // Unnamed states were never added, so an empty default name gives -1 here and falls back to
    // state 0 without an error. With states "idle" and "run", a default of "jump" is logged and
    // becomes 0, "idle". With no states it stays -1.
    controller->_defaultState = controller->FindState(record.defaultState);
    if (controller->_defaultState < 0 && !controller->_states.empty()) {
        if (!record.defaultState.empty())
            Log::Error("animator controller '{}': no default state '{}'", id, record.defaultState);
        controller->_defaultState = 0;
    }
    return controller;
}

// Fills a local transition and appends it only at the end, so a false return leaves the controller
// unchanged. One bad condition refuses the whole transition, not just that condition.
bool AnimatorController::AddTransition(const AnimatorTransitionRecord& record) {
    AnimatorTransition transition;
    transition.from = record.from == "*" ? AnimatorTransition::AnyState : FindState(record.from);
    transition.to = FindState(record.to);
    // AnyState and "not found" are both -1, so the authored text has to be checked again to tell
    // them apart. "*" has no special meaning as a target.
    if ((transition.from < 0 && record.from != "*") || transition.to < 0) return false;
    transition.hasExitTime = record.hasExitTime;
    transition.exitTime = record.exitTime;
    transition.duration = record.duration;
    for (const AnimatorConditionRecord& condition : record.conditions) {
        const int parameter = FindParameter(condition.parameter);
        const std::optional<AnimatorConditionMode> mode = ParseMode(condition.mode);
        // The order matters: the parameter index and the mode must be known good before they are
        // used in Compatible.
        if (parameter < 0 || !mode || !Compatible(*mode, _parameters[static_cast<size_t>(parameter)].type))
            return false;
        transition.conditions.push_back({parameter, *mode, condition.threshold});
    }
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Log::Warning(
            "animator controller '{}': transition '{}' -> '{}' has no condition; it waits for the end", _name,
            record.from, record.to);
        // Overrides the authored exitTime too: 0.5 with hasExitTime false and no conditions
        // becomes 1.
        transition.hasExitTime = true;
        transition.exitTime = 1;
    }
    _transitions.push_back(std::move(transition));
    return true;
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOfName(_states, name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfName(_parameters, name);
}

} // namespace Quillane
