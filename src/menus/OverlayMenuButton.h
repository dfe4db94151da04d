#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gui/Button.h"

namespace Quillane {

// Has the Button on a menu button component's object call the component's OnClick (no Button: nothing).
template <typename T> void ListenToOwnButton(T& component) {
    Button* button = component.template GetComponent<Button>();
    if (!button) return;
    button->onClick.Subscribe([self = Ref<T>(component)] {
        if (self) self->OnClick();
    });
}

} // namespace Quillane
