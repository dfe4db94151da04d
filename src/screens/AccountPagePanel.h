#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"

#include <string>

namespace Quillane {

class AccountPage;
class GameObject;
class RectTransform;
class Text;

// What the builders of the account pages share: texts from the localization table, controls wired
// to the page's logic, the card holding the page's controls, its message line, its busy overlay.
namespace ScreensUi {

inline constexpr float FieldWidth = 560;

// The table's French text for a key; empty when it has none.
std::string Localized(const char* key);

// A click runs the action on the target while the target lives.
template <typename T, typename F> void OnClick(Button& button, T& target, F action) {
    button.onClick.Subscribe([target = Ref<T>(target), action] {
        if (auto* t = target.get()) action(*t);
    });
}

// Enter in a field does what the page's main button does.
template <typename T, typename F> void OnSubmit(InputField& field, T& target, F action) {
    field.onSubmit.Subscribe([target = Ref<T>(target), action](const std::string&) {
        if (auto* t = target.get()) action(*t);
    });
}

// A dimmed overlay with one line, shown while a call is out.
GameObject& CreateBusy(RectTransform& parent, const std::string& text, Vector2 size);
Text& CreateMessage(RectTransform& parent, Vector2 position, float width = 620);
// A card that holds a page's controls behind one canvas group.
RectTransform& CreateControlsCard(RectTransform& page, AccountPage& logic, Vector2 size);

} // namespace ScreensUi
} // namespace Quillane
