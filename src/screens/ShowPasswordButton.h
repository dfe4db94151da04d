#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace Quillane {

class Image;
class InputField;
class Text;

// Switches its password field between hidden and plain text: an open eye while the text shows, a
// closed eye while it is hidden, and a label saying what a tap does ("Afficher" while hidden,
// "Masquer" while shown). Without a password field it hides itself.
class ShowPasswordButton : public Component {
public:
    static constexpr const char* SHOW = "Afficher";
    static constexpr const char* HIDE = "Masquer";

    Ref<InputField> passwordField;
    Ref<Text> label;
    Ref<Image> eye;
    Texture openEye;
    Texture closedEye;

    void Switch();
    // Back to hidden (a page shown again never starts with a visible password).
    void Hide();
    bool IsPlain() const { return _plain; }

protected:
    void Start() override;

private:
    void Refresh();

    bool _plain = false;
};

} // namespace Quillane
