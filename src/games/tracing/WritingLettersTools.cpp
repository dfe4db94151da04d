/*
 * Paints the ink buttons, makes their clicks choose an ink, and passes the chosen colour to the
 * letter. Start readies the buttons and then goes through Select, the same path a click takes, so
 * the first ink is chosen like any other. Select moves the mark, writes the colour into the
 * character's data and repaints it.
 */
#include "games/tracing/WritingLettersTools.h"

#include "games/framework/WorldButton.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersCharacterData.h"
#include "games/tracing/WritingLettersToolsColorButton.h"

namespace Quillane {

void WritingLettersTools::Start() {
    for (auto& color : _colors) {
        if (!color) continue;
        color->Show();
        if (WorldButton* button = color->Button.get()) {
            Ref<WritingLettersTools> self(*this);
            Ref<WritingLettersToolsColorButton> chosen(*color);
            // Assigning replaces any handler set before; both refs are tested when the click
            // arrives, not when it is wired.
            button->onClick = [self, chosen] {
                if (self && chosen) self->Select(*chosen);
            };
        }
    }
    // An empty list or an empty first slot leaves no ink chosen; the later slots are not tried.
    if (!_colors.empty() && _colors.front()) Select(*_colors.front());
}

void WritingLettersTools::Select(WritingLettersToolsColorButton& chosen) {
    // Buttons are compared by address, so two inks of the same colour still get separate marks.
    for (auto& color : _colors)
        if (color) color->SetSelected(color.get() == &chosen);
    WritingLettersCharacter* character = _character.get();
    // The marks have already moved by now: without a character or its data the panel shows the
    // choice but no ink is stored.
    if (!character || !character->_data) return;
    character->_data->_filledColor = chosen._data.backgroundColor;
    character->Repaint();
}

} // namespace Quillane
