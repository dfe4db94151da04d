#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// A way to the level menu of the type the child last played; not offered inside a timed sequence.
class LevelMenuOpener : public Component {
public:
    void Open();

protected:
    void Start() override;
};

} // namespace Quillane
