/*
 * Lets tests read the order of engine callbacks as plain text. A Recorder appends one line per
 * hook to a journal it shares with other recorders, and EngineTest holds that journal together
 * with the engine that drives the hooks. A test adds recorders, steps the engine and compares the
 * lines.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Quillane::Testing {

// Writes "label:Hook" lines to a shared journal, and runs an optional action inside Update.
class Recorder : public Component {
public:
    // The journal is kept by reference, so it must outlive the component; the label is the
    // recorder's own copy.
    Recorder(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}

    std::function<void(Recorder&)> onUpdate;
    // On an active object Awake runs inside AddComponent, too early for an action assigned
    // afterwards. It works in a scene builder, where Awake waits until the builder is done.
    std::function<void(Recorder&)> onAwake;

    void Note(const std::string& what) { _journal.push_back(_label + ":" + what); }

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so lines caused by the action follow "Update".
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

// A fresh engine and journal per test (the journal outlives the engine, whose teardown still writes).
struct EngineTest {
    std::vector<std::string> journal;
    Engine engine;

    Recorder& AddRecorder(GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(journal, label);
    }
    void Steps(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }
    // Hands over the lines so far and empties the journal in place, so the references held by
    // recorders stay valid.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

} // namespace Quillane::Testing
