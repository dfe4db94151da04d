#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace Quillane {

class Camera;
class Pea;

// Taps, drags and moves of one pea. A short press that barely moves is a tap; anything else drops
// the pea where it lies. Moves glide at a steady speed with the in-out ease.
class PeaMovement : public Component {
public:
    static constexpr float TapMaxSeconds = 0.25f;
    static constexpr float TapMaxDistance = 0.75f;

    float defaultTweenSpeed = 30;
    bool interactable = true;
    float radius = 0.55f; // hit area around the pea's centre, in its local units
    Ref<Camera> mainCamera;

    Event<> OnStartDrag;
    Event<> OnClick;
    Event<Vector3> OnDrop;

    Vector3 startPosition; // home place, world

    // The pea being dragged, or nullptr; the one dragged last.
    static PeaMovement* Dragged();
    static PeaMovement* LastDragged();

    void MoveToPosition(Vector3 target, std::function<void()> onFinish = {}) {
        MoveToPosition(target, defaultTweenSpeed, std::move(onFinish));
    }
    void MoveToPosition(Vector3 target, float speed, std::function<void()> onFinish = {});
    void StopTween();
    // Adds an action to run when the current (or next) move ends.
    void AddMoveFinish(std::function<void()> action) { _onMoveFinish.push_back(std::move(action)); }
    void ClearMoveFinish() { _onMoveFinish.clear(); }
    bool tweening() const { return _tweening; }
    bool pressing() const { return _pressing; }
    bool Contains(Vector2 world) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void HandleInput();
    void UpdateTween();
    Vector3 PointerWorld() const;

    Vector3 _touchPosition;
    Vector3 _dragOffset;
    bool _pressing = false;
    double _startPressTime = 0;
    std::vector<std::function<void()>> _onMoveFinish;
    float _tween = 0;
    bool _tweening = false;
    float _tweenSpeed = 30;
    Vector3 _tweenStartPosition;
    Vector3 _tweenTargetPosition;
    float _tweenDistanceFactor = 0.1f;
};

} // namespace Quillane
