/*
 * Paints an ink button's two pictures from its ColorData and switches its mark on or off.
 * WritingLettersTools calls Show on its buttons before it selects one.
 */
#include "games/tracing/WritingLettersToolsColorButton.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void WritingLettersToolsColorButton::Show() {
    if (SpriteRenderer* background = m_background.get()) background->SetColor(_data.backgroundColor);
    if (SpriteRenderer* selected = m_selected.get()) selected->SetColor(_data.selectedColor);
}

void WritingLettersToolsColorButton::SetSelected(bool selected) {
    // This toggles the mark's whole object, not its colour, so the colour set by Show stays for
    // the next time it is selected.
    if (SpriteRenderer* mark = m_selected.get()) mark->gameObject().SetActive(selected);
}

} // namespace Quillane
