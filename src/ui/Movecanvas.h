#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class InputField;

// Lifts a canvas while its text field is edited, so the on-screen keyboard does not hide the field.
class Movecanvas : public Component {
public:
    Ref<Transform> canvasToMove;
    float yModifier = 100.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<InputField> _field;
    Vector3 _restPosition;
    bool _moved = false;
    Subscription _endEdit = 0;
};

} // namespace Quillane
