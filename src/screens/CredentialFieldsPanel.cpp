/*
 * Builds the credential rows that account pages place on their cards, with an optional button that
 * reveals the password. CreateCredentials lays out a title and two fields and always asks for that
 * button. CreatePasswordField then narrows the field, adds the button beside it and gives a
 * ShowPasswordButton the field, label and eye pictures it switches between. The pictures are drawn
 * from SVG text made here, so no image resource is loaded for them.
 */
#include "screens/CredentialFieldsPanel.h"

#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "screens/AccountPagePanel.h"
#include "screens/ScreensUi.h"
#include "screens/ShowPasswordButton.h"

namespace Quillane::ScreensUi {

namespace {

// The show-password button's pictures: an open eye (the text shows) or a closed one.
std::string EyeSvg(bool open) {
    const std::string ink = "#1E2340";
    const std::string lid = "<path d='M3 20 Q20 4 37 20' fill='none' stroke='" + ink +
                            "' stroke-width='3.5' stroke-linecap='round'/>";
    // Closed is one downward arc with three lashes; open is two arcs around a pupil. Both use a 40
    // by 40 view box, so swapping them does not change the picture's scale.
    if (!open)
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><path d='M3 18 Q20 32 37 18' "
               "fill='none' "
               "stroke='" +
               ink +
               "' stroke-width='3.5' stroke-linecap='round'/><path d='M10 25 L7 30 M20 28 L20 34 M30 25 L33 "
               "30' "
               "stroke='" +
               ink + "' stroke-width='3' stroke-linecap='round'/></svg>";
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>" + lid +
           "<path d='M3 20 Q20 36 37 20' fill='none' stroke='" + ink +
           "' stroke-width='3.5' stroke-linecap='round'/><circle cx='20' cy='20' r='6' fill='" + ink +
           "'/></svg>";
}

} // namespace

InputField& CreatePasswordField(RectTransform& parent, std::string name, std::string placeholder, float y,
                                Ref<ShowPasswordButton>* show) {
    const float buttonWidth = 190, gap = 12;
    // With the button, the field is 560 - 190 - 12 = 358 wide. Its centre at -280 + 179 = -101
    // makes it span -280 to 78; the button, centred at 185, spans 90 to 280, which leaves the gap
    // of 12.
    const float width = show ? FieldWidth - buttonWidth - gap : FieldWidth;
    // The name is passed as a copy because the button's name is built from it below; the
    // placeholder is not needed again and is moved.
    InputField& field = CreateField(parent, name, std::move(placeholder), {-FieldWidth / 2 + width / 2, y},
                                    {width, FieldHeight}, ContentType::Password);
    if (show) {
        Button& button = CreateLinkButton(parent, name + "Show", ShowPasswordButton::SHOW,
                                          {FieldWidth / 2 - buttonWidth / 2, y}, {buttonWidth, FieldHeight});
        auto& switcher = button.gameObject().AddComponent<ShowPasswordButton>();
        switcher.passwordField = field;
        Text& label = LabelOf(button);
        switcher.label = label;
        // The eye on the left, the word on the right.
        auto& labelRect = static_cast<RectTransform&>(label.transform());
        // The eye's centre is 36 from the button's left edge and its half width is 20, so it ends
        // at 56; the label starts at 58.
        labelRect.SetOffsetMin({58, 0});
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetBestFit(true, 18, 26);
        const float density = ShellUi::PixelDensity();
        // Rasterised at the screen's density to stay sharp: at a density of 2, the 40-unit eye
        // gets an 80-pixel texture.
        const int eyeSize = static_cast<int>(40 * density);
        switcher.openEye = Texture::FromSvgData(EyeSvg(true), eyeSize, eyeSize);
        switcher.closedEye = Texture::FromSvgData(EyeSvg(false), eyeSize, eyeSize);
        RectTransform& eyeRect =
            ShellUi::CreateRect(button.transform(), "Eye", {-buttonWidth / 2 + 36, 4}, {40, 40});
        auto& eye = eyeRect.gameObject().AddComponent<Image>();
        // The eye lies on the button and must let taps through to it.
        eye.SetRaycastTarget(false);
        eye.SetPreserveAspect(true);
        switcher.eye = eye;
        button.onClick.Subscribe([s = Ref<ShowPasswordButton>(switcher)] {
            if (s) s->Switch();
        });
        *show = switcher;
    }
    return field;
}

Credentials CreateCredentials(RectTransform& parent, std::string title, const std::string& prefix,
                              CredentialRows y) {
    CreateTitle(parent, std::move(title), {0, y.title}, {640, 70});
    Credentials made{};
    made.email = &CreateField(parent, prefix + "Email", Localized("$Mail_PlaceholderText"), {0, y.email},
                              {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    // Passing the address of made.show is what requests the button; the call fills it in.
    made.password = &CreatePasswordField(parent, prefix + "Password", Localized("$Password_PlaceholderText"),
                                         y.password, &made.show);
    return made;
}

} // namespace Quillane::ScreensUi
