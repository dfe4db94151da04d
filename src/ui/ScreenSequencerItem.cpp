#include "ui/ScreenSequencerItem.h"

#include "ui/ScreenSequencer.h"

namespace Quillane {

void ScreenSequencerItem::Awake() {
    m_root = GetComponentInParent<ScreenSequencer>();
}

} // namespace Quillane
