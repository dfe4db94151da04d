/*
 * Drives pointer and keyboard events from a per-frame Process call, which each enabled system's
 * subscription makes only while that system is current. Process raycasts once and passes the hit
 * to the press, drag or hover, and release steps, then handles the keyboard. The steps share
 * _pointer: a press stores its press and drag targets there, a drag may take the press target
 * away, and a release clears both. The lists of enabled systems and of raycasters are shared by
 * all instances.
 */
#include "platform/gui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/IEventRaycaster.h"
#include "platform/gui/Selectable.h"

#include <algorithm>

namespace Quillane {

namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// The list does not own its entries, so a raycaster has to be removed before it is destroyed.
std::vector<IEventRaycaster*>& Raycasters() {
    static std::vector<IEventRaycaster*> raycasters;
    return raycasters;
}

// Lists the object first and the root last; null gives an empty list.
std::vector<GameObject*> Ancestry(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        chain.push_back(&t->gameObject());
    return chain;
}

} // namespace

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    return systems.empty() ? nullptr : systems.back().get();
}

void EventSystem::OnEnable() {
    Systems().emplace_back(*this);
    _stage = Engine::Current().stage(FrameStage::EarlyUpdate).Subscribe([this] {
        if (current() == this) Process();
    });
}

void EventSystem::OnDisable() {
    // Without an engine there is no stage to unsubscribe from, but the system still has to leave
    // the list below.
    if (auto* engine = Engine::TryCurrent()) engine->stage(FrameStage::EarlyUpdate).Unsubscribe(_stage);
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
}

void EventSystem::AddRaycaster(IEventRaycaster& raycaster) {
    auto& all = Raycasters();
    if (std::find(all.begin(), all.end(), &raycaster) == all.end()) all.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(IEventRaycaster& raycaster) {
    std::erase(Raycasters(), &raycaster);
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* hit = (*it)->Raycast(screenPoint)) return hit;
    // Asked in the order they were added, and the first hit wins; distances are not compared.
    for (auto* raycaster : Raycasters())
        if (auto* hit = raycaster->Raycast(screenPoint)) return hit;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // While _selecting is set, a handler that tries to change the selection from OnDeselect or
    // OnSelect has no effect, which keeps the two calls from nesting.
    if (_selecting || object == _selected.get()) return;
    _selecting = true;
    GameObject* old = _selected.get();
    // Stored before the handlers run, so OnDeselect already sees the new object as the selected
    // one.
    _selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

void EventSystem::Process() {
    Vector2 position = Input::mousePosition();
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    GameObject* hit = Raycast(position);
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    if (pressed) {
        // Remembered from the press, because the touch may no longer be counted once the finger
        // has lifted and the hover code needs to know.
        _fingerPointer = Input::touchCount() > 0;
        ProcessPress(hit);
    }
    if (!pressed && Input::GetMouseButton(0)) {
        HandleEnterExit(hit);
        ProcessDrag();
    }
    // A press and a release in the same frame run both steps, so a quick tap can still click; only
    // the drag step is skipped.
    if (released) ProcessRelease(hit);
    if (!pressed && !released && !Input::GetMouseButton(0))
        // A finger lifted leaves nothing hovered; a mouse hovers.
        HandleEnterExit(_fingerPointer ? nullptr : hit);
    ProcessKeyboard();
}

void EventSystem::ProcessPress(GameObject* hit) {
    _pointer.used = false;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    // The jump to the press point is not passed on as movement.
    _pointer.delta = {};
    _pointer.pressPosition = _pointer.position;
    // A finger does not hover before it lands, so enter events go out here, ahead of the down
    // event.
    HandleEnterExit(hit);
    // A press elsewhere takes the keyboard from the selected object.
    if (GetEventHandler<ISelectHandler>(hit) != _selected.get()) SetSelectedGameObject(nullptr);
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // With no down handler on the way up, the nearest click handler becomes the press target, so
    // an object that only handles clicks still gets them.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    double now = Time::unscaledTime();
    _pointer.clickCount = press && press == _pointer.pointerPress.get() && now - _pointer.clickTime < 0.3
                              ? _pointer.clickCount + 1
                              : 1;
    _pointer.clickTime = now;
    _pointer.pointerPress = press;
    _pointer.rawPointerPress = hit;
    // This may be an ancestor of the press target, such as a scroll view around a button;
    // ProcessDrag then takes the press away from the button once the drag begins.
    _pointer.pointerDrag = GetEventHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        _pointer.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
}

void EventSystem::ProcessDrag() {
    GameObject* drag = _pointer.pointerDrag.get();
    if (!drag) return;
    if (!_pointer.dragging) {
        // Measured from the press point, not from the last frame, so slow movement adds up. At the
        // default threshold of 10, a pointer 9 pixels away begins nothing and one exactly 10 away
        // begins the drag. With useDragThreshold off, the drag begins on the first held frame
        // after the press, even without movement.
        float moved = Vector2::Distance(_pointer.position, _pointer.pressPosition);
        if (_pointer.useDragThreshold && moved < _dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
    }
    // Another object's drag cancels the press: no click after it.
    if (GameObject* press = _pointer.pointerPress.get(); press && press != drag) {
        // The up event is sent now and the press target cleared, so ProcessRelease finds no target
        // and sends neither a second up nor a click.
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress = nullptr;
        _pointer.rawPointerPress = nullptr;
    }
    // Runs on each held frame of a drag, including the one that began it and those in which the
    // pointer stays still.
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::ProcessRelease(GameObject* hit) {
    GameObject* press = _pointer.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // The click goes to the press target only if the release finds the same object as its nearest
    // click handler. An object that took both the press and the drag stays eligible, so a release
    // over it is a click and not a drop.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && _pointer.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    else if (_pointer.pointerDrag && _pointer.dragging)
        Execute<IDropHandler>(GetEventHandler<IDropHandler>(hit),
                              [&](IDropHandler& h) { h.OnDrop(_pointer); });
    // The end of the drag follows the drop, and the fields are cleared after both, so either
    // handler can still read pointerDrag.
    if (GameObject* drag = _pointer.pointerDrag.get(); drag && _pointer.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pointer.dragging = false;
    HandleEnterExit(_fingerPointer ? nullptr : hit);
}

void EventSystem::HandleEnterExit(GameObject* enter) {
    GameObject* old = _pointer.pointerEnter.get();
    if (old == enter) return;
    auto oldChain = Ancestry(old);
    auto newChain = Ancestry(enter);
    // Objects above both keep the pointer: only the branches below the common one hear of it.
    auto inNew = [&](GameObject* o) {
        return std::find(newChain.begin(), newChain.end(), o) != newChain.end();
    };
    auto inOld = [&](GameObject* o) {
        return std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end();
    };
    // Updated before the handlers run, so they see the new object as the one under the pointer.
    _pointer.pointerEnter = enter;
    // Exits run from the innermost object outwards and enters from the outermost inwards. Moving
    // from root/panel/a to root/panel/b/icon exits a, then enters b and icon, while panel and root
    // hear nothing. The first shared object ends the loop, since its parents are shared too.
    for (auto* o : oldChain) {
        if (inNew(o)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inOld(*it))
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
}

void EventSystem::ProcessKeyboard() {
    if (auto* selected = _selected.get(); selected && !selected->activeInHierarchy())
        SetSelectedGameObject(nullptr);
    // _selected is read afresh for each event, because handlers and Tab can change it. Tab is
    // handled before Return, so both in one frame submit on the newly selected object.
    Execute<IUpdateSelectedHandler>(_selected.get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    if (Input::GetKeyDown(KeyCode::Tab))
        Navigate(Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift));
    if (Input::GetKeyDown(KeyCode::Return))
        Execute<ISubmitHandler>(_selected.get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::Navigate(bool backwards) {
    auto all = Selectable::AllSelectables();
    if (all.empty()) return;
    auto* selected = _selected ? _selected->GetComponent<Selectable>() : nullptr;
    // A selection that is missing or not in the list starts from the first entry, or from the last
    // when going backwards. Otherwise the index wraps: with 4 entries, backwards from 0 gives (0 +
    // 3) % 4 = 3. Adding count - 1 avoids a negative remainder.
    auto it = std::find(all.begin(), all.end(), selected);
    int count = int(all.size());
    int index;
    if (it == all.end())
        index = backwards ? count - 1 : 0;
    else
        index = (int(it - all.begin()) + (backwards ? count - 1 : 1)) % count;
    SetSelectedGameObject(&all[size_t(index)]->gameObject());
}

} // namespace Quillane
