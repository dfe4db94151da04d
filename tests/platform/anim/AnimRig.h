/*
 * Gives animation tests a ready engine, an animated root object and an in-memory store of clips,
 * so no content files are needed. Clips go in through AddClip before UseController, whose lookup
 * finds them by name in that store. Child builds the objects that curve paths refer to, and Run
 * then moves the animator by hand, without the engine's frame loop.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationRegistries.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "json/JsonMapper.h"

namespace Quillane::Testing {

// Records the animation events "Mark" it receives (their string parameter).
class EventLog : public Component {
public:
    std::vector<std::string> marks;
};

// An engine, an object "Avatar" with an Animator and an EventLog, and clips written as JSON.
struct AnimRig {
    // Declared first, so it exists before the objects below are created and is destroyed after the
    // other members.
    Engine engine;
    GameObject& root = GameObject::Create("Avatar");
    Animator& animator = root.AddComponent<Animator>();
    EventLog& log = root.AddComponent<EventLog>();
    // The transparent comparator lets find take the string_view of the lookup without building a
    // string.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;

    AnimRig() {
        AnimationEventRegistry::Register<EventLog>("Mark", [](EventLog& target, const AnimationEvent& event) {
            target.marks.push_back(event.stringParameter);
        });
    }

    void AddClip(const std::string& name, const std::string& json) {
        clips[name] = AnimationClip::Build(Parse<AnimationClipRecord>(json), name);
    }
    void UseController(const std::string& json) {
        animator.SetController(AnimatorController::Build(
            Parse<AnimatorControllerRecord>(json), "test", [this](std::string_view path) {
                const auto found = clips.find(path);
                return found == clips.end() ? nullptr : found->second;
            }));
    }
    // Walks the path from the root and creates just the parts not found: after "Body/Arm", asking
    // for "Body/Leg" reuses Body.
    GameObject& Child(const std::string& path) {
        Transform* parent = &root.transform();
        std::string rest = path;
        for (;;) {
            const auto slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            Transform* next = parent->Find(name);
            if (!next) {
                next = &GameObject::Create(name).transform();
                next->SetParent(parent, false);
            }
            parent = next;
            if (slash == std::string::npos) return parent->gameObject();
            rest = rest.substr(slash + 1);
        }
    }
    // Advances in equal steps.
    void Run(float seconds, int steps) {
        for (int i = 0; i < steps; ++i)
            animator.Advance(seconds / static_cast<float>(steps));
    }
};

} // namespace Quillane::Testing
