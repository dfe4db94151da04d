#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class ScreenSequencer;

// One screen of a ScreenSequencer; finds its sequencer among its parents.
class ScreenSequencerItem : public Component {
public:
    Ref<ScreenSequencer> m_root;

protected:
    void Awake() override;
};

} // namespace Quillane
