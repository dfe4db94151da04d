/*
 * Builds the credits panel of the settings menu: a veil, a card, one row for each entry of a
 * constant table, and a close button. The panel is returned hidden, and the settings menu opens
 * and closes it. Links go out through the current overlay menu, and the click handlers hold what
 * they need themselves, since they run long after the build.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuSceneParts.h"
#include "menus/SettingsMenu.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/ScreensUi.h"

#include <string>

namespace Quillane::OverlayMenuParts {

namespace {

// What the game is made with, and where a parent can read about it.
struct Credit {
    const char* name;
    const char* what;
    const char* url;
};

// Each entry makes one row, in this order, and its name also goes into the names of the row's
// objects, so names should stay distinct.
constexpr Credit Credits[] = {
    {"Andika", "la police des lettres, faite pour les lecteurs débutants (SIL International)",
     "https://software.sil.org/andika/"},
    {"eSpeak NG", "les voix des consignes, des sons et des histoires",
     "https://github.com/espeak-ng/espeak-ng"},
    {"Noto Color Emoji", "les images des mots", "https://fonts.google.com/noto/specimen/Noto+Color+Emoji"},
    {"SDL", "l'écran, le son et le toucher", "https://www.libsdl.org/"},
    {"Box2D", "les objets qui tombent et rebondissent", "https://box2d.org/"},
};

} // namespace

GameObject& BuildCredits(RectTransform& root, SettingsMenu& settings) {
    RectTransform& credits = ShellUi::CreateFill(root, "Credits");
    ScreensUi::CreateVeil(credits, "CreditsVeil", 0.55f);
    RectTransform& card = ScreensUi::CreateCard(credits, "CreditsCard", {0, 0}, {980, 700});
    ScreensUi::CreateTitle(card, "Crédits", {0, 296}, {600, 70}, 44);
    ScreensUi::CreateParagraph(
        card, "CreditsIntro",
        "Quillane, un jeu pour apprendre à lire de 3 à 7 ans. Les niveaux, les dessins, "
        "les voix et les histoires sont faits pour lui. Il est fait avec :",
        {0, 214}, {880, 80}, 24);
    // Rows go down by 76: 130, 54, -22, -98, -174. A sixth would be centred on -250, close to the
    // button at -290, so a longer table needs a new layout.
    float y = 130;
    for (const Credit& credit : Credits) {
        Text& line = ScreensUi::CreateParagraph(card, std::string("Credit ") + credit.name,
                                                std::string("<b>") + credit.name + "</b> : " + credit.what,
                                                {-110, y}, {640, 64}, 22);
        line.SetAlignment(TextAnchor::MiddleLeft);
        Button& link = ScreensUi::CreateLinkButton(card, std::string("Link ") + credit.name, "Le site",
                                                   {350, y}, {180, 58});
        ScreensUi::LabelOf(link).SetFontSize(24);
        // The overlay is looked up at the click, not at the build; with none current, the link
        // does nothing.
        link.onClick.Subscribe([url = std::string(credit.url)] {
            if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->OpenURL(url);
        });
        y -= 76;
    }
    Button& close = ScreensUi::CreateButton(card, "CloseCredits", "Fermer", Palette::Violet, {0, -290},
                                            {260, ScreensUi::ButtonHeight});
    // The handler holds a Ref and tests it, so a click once the menu is gone does nothing.
    close.onClick.Subscribe([menu = Ref<SettingsMenu>(settings)] {
        if (menu) menu->CloseCredits();
    });
    credits.gameObject().SetActive(false);
    return credits.gameObject();
}

} // namespace Quillane::OverlayMenuParts
