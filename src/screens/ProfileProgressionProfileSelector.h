#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Text;

// The name of the child shown, with buttons to the next and previous child.
class ProfileProgressionProfileSelector : public Component {
public:
    void NextProfile();
    void PreviousProfile();
    void Refresh();

    Ref<Text> nameLabel;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription _changed = 0;
};

} // namespace Quillane
