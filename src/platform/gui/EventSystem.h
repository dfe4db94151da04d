#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/PointerEventData.h"

#include <vector>

namespace Quillane {

class GameObject;
class IEventRaycaster;

// Turns the pointer and the keyboard into GUI events, once a frame before Update: finds the top-most
// object under the pointer (canvases from the top, then the world raycasters), then sends enter/exit,
// down, up, click (press and release on the same object), begin-drag/drag/end-drag and drop; keeps
// the selected object (the one with the keyboard), moves it with Tab (Shift+Tab back) in creation
// order and sends it Enter as a submit. The most recently enabled one is current.
class EventSystem : public Component {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return _selected.get(); }
    void SetSelectedGameObject(GameObject* object);
    // Pixels the pointer must move from the press before a drag begins.
    float pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    GameObject* Raycast(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const { return _pointer.pointerEnter.get() != nullptr; }
    const PointerEventData& pointer() const { return _pointer; }

    static void AddRaycaster(IEventRaycaster& raycaster);
    static void RemoveRaycaster(IEventRaycaster& raycaster);

    // The first object from object up through its parents with an enabled component implementing H.
    template <typename H> static GameObject* GetEventHandler(GameObject* object);
    // Calls call on each enabled component of object implementing H; false when there was none.
    template <typename H, typename F> static bool Execute(GameObject* object, F&& call);

    // One frame of events; the engine's early-update stage runs it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(GameObject* hit);
    void ProcessDrag();
    void ProcessRelease(GameObject* hit);
    void ProcessKeyboard();
    void HandleEnterExit(GameObject* enter);
    void Navigate(bool backwards);

    PointerEventData _pointer;
    Ref<GameObject> _selected;
    float _dragThreshold = 10;
    bool _selecting = false;
    bool _fingerPointer = false; // the last press came from a touch

    Subscription _stage = 0;
};

template <typename H> GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (auto& component : t->gameObject().components())
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
}

template <typename H, typename F> bool EventSystem::Execute(GameObject* object, F&& call) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (auto& component : object->components())
        if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
            targets.emplace_back(*component);
    // A handler may destroy or disable the others: each is checked again before its call.
    for (auto& target : targets)
        if (auto* component = target.get(); component && component->isActiveAndEnabled())
            call(*dynamic_cast<H*>(component));
    return !targets.empty();
}

} // namespace Quillane
