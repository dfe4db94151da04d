#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

// One starting level of the reading path on the profile's last screen; marked while chosen.
class EditProfileMetaLevelButton : public Component {
public:
    int metaLevel = 0;
    Ref<GameObject> mark;

    void SetSelected(bool selected);
    bool selected() const { return _selected; }

private:
    bool _selected = false;
};

} // namespace Quillane
