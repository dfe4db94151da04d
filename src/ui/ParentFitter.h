#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Keeps its rectangle at `aspect` inside its parent, or covering it with `envelope` (a backdrop that must
// fill screens of any shape without being stretched). Applied every frame: screens turn and resize.
class ParentFitter : public Component {
public:
    float aspect = 1.0f;
    bool envelope = true;

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

} // namespace Quillane
