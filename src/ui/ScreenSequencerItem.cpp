/*
 * Keeps a sequencer assigned before waking, and otherwise searches the parents.
 */
#include "ui/ScreenSequencerItem.h"

#include "ui/ScreenSequencer.h"

namespace Quillane {

void ScreenSequencerItem::Awake() {
    if (!m_root) m_root = GetComponentInParent<ScreenSequencer>();
}

} // namespace Quillane
