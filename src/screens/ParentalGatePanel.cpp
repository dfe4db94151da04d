/*
 * Builds the gate's canvas in code and wires it to a ParentalGate component. The component sits on
 * the canvas root while its canvas field points at the child GatePanel, so hiding the gate leaves
 * the component's own object active. The title, digit labels and boxes are handed to the gate,
 * which rewrites them on opening, and the pad's buttons call back into Add, Remove and Error.
 * FindOrBuildParentalGate reuses the registered gate before building another.
 */
#include "screens/ParentalGatePanel.h"

#include "app/Localization.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/PageVoice.h"
#include "screens/ParentalGate.h"
#include "screens/ScreensUi.h"

#include <string>

namespace Quillane {

namespace {

constexpr int GateSortingOrder = 850; // above every page and the overlay menu, under the rewards
constexpr Vector2 CardSize{760, 780};
constexpr Vector2 KeySize{128, 80};
constexpr float KeyGap = 14;

} // namespace

ParentalGate& BuildParentalGate(Scene& scene) {
    RectTransform& root = ShellUi::CreateCanvas(scene, "ParentalGate", GateSortingOrder);
    auto& gate = root.gameObject().AddComponent<ParentalGate>();
    RectTransform& shown = ShellUi::CreateFill(root, "GatePanel");
    // Everything the player sees goes under this child, since it is what the gate switches on and
    // off.
    gate.canvas = shown.gameObject();
    PageVoice::Add(shown.gameObject(), "GameSounds/Shell/demande_adulte");

    // Dims and blocks everything below while the gate is up.
    ScreensUi::CreateVeil(shown, "Veil", 0.55f);

    RectTransform& card = ScreensUi::CreateCard(shown, "GateCard", {0, 0}, CardSize);
    Text& title = ScreensUi::CreateParagraph(card, "GateTitle", "", {0, 318}, {680, 96}, 28);
    title.SetColor(Palette::Ink);
    title.SetBold(true);
    gate.m_title = title;
    // The gate recolours the boxes from these two on each redraw, so the colour given to
    // CreatePanel below lasts until the first one.
    gate.boxColor = Palette::Hex(0xEFEAF8);
    gate.caretBoxColor = Palette::Hex(0xFCEFA0);
    if (auto localized = Localization::GetTextContent("$ParentalGate_Title")) {
        // The table's title, its opening clause the part each Open replaces.
        const std::string text = *localized;
        // The brackets are added around the text up to and including the first comma: "Pour jouer,
        // entrez" becomes "[Pour jouer,] entrez". Without a comma, the gate keeps its default
        // template.
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos)
            gate.titleTemplate = "[" + text.substr(0, comma + 1) + "]" + text.substr(comma + 1);
    }

    for (int i = 0; i < ParentalGate::DigitCount; ++i) {
        // Centres four boxes around x = 0: -156, -52, 52 and 156. A step of 104 with boxes 88 wide
        // leaves gaps of 16.
        const Vector2 at{(static_cast<float>(i) - 1.5f) * 104, 214};
        gate.m_yearBoxes[static_cast<std::size_t>(i)] =
            ShellUi::CreatePanel(card, "DigitBox" + std::to_string(i), Palette::Hex(0xEFEAF8), at, {88, 100});
        Text& digit = ShellUi::CreateLabel(card, "Digit" + std::to_string(i), ParentalGate::EmptyDigit, 56,
                                           Palette::Ink, at, {88, 100});
        digit.SetBold(true);
        // Box and label share index i with the gate's digit array, so the order must run from left
        // to right.
        gate.m_yearInputs[static_cast<std::size_t>(i)] = digit;
    }

    // 1 2 3 / 4 5 6 / 7 8 9 / Effacer 0
    for (int key = 0; key < 11; ++key) {
        // Three keys to a row: key 5 is row 1, column 2, so x = 142 and y = 16. Keys 9 and 10 fall
        // on row 3, in the left and middle columns.
        const int row = key / 3, column = key % 3;
        const Vector2 at{(static_cast<float>(column) - 1) * (KeySize.x + KeyGap),
                         110 - static_cast<float>(row) * (KeySize.y + KeyGap)};
        if (key == 9) {
            Button& erase =
                ScreensUi::CreateButton(card, "EraseKey", "Effacer", Palette::Violet, at, KeySize);
            ScreensUi::OnClick(erase, gate, [](ParentalGate& g) { g.Remove(); });
            continue;
        }
        // Keys 0 to 8 carry 1 to 9; key 9 was handled above as the erase key, and key 10 carries
        // 0.
        const int digit = key == 10 ? 0 : key + 1;
        Button& button = ScreensUi::CreateButton(card, "Key" + std::to_string(digit), std::to_string(digit),
                                                 Palette::Sky, at, KeySize);
        ScreensUi::LabelOf(button).SetFontSize(40);
        ScreensUi::LabelOf(button).SetBestFit(false);
        // The digit is captured by value because the click comes after this pass of the loop has
        // ended.
        ScreensUi::OnClick(button, gate, [digit](ParentalGate& g) { g.Add(digit); });
    }

    Button& cancel = ScreensUi::CreateLinkButton(card, "GateCancel", "Annuler", {0, -272}, {300, 72});
    ScreensUi::OnClick(cancel, gate, [](ParentalGate& g) { g.Error(); });
    ScreensUi::CreateParagraph(card, "GateDisclaimer",
                               Localization::GetTextContent("$ParentalGate_Disclaimer").value_or(""),
                               {0, -346}, {680, 56}, 20);
    return gate;
}

// An existing gate is returned as it stands, open or closed; a new one is hidden before it is
// returned.
ParentalGate& FindOrBuildParentalGate(Scene& scene) {
    if (ParentalGate* gate = ParentalGate::Singleton()) return *gate;
    ParentalGate& gate = BuildParentalGate(scene);
    // Built outside a scene builder, the gate woke before its panel was given to it.
    gate.canvas->SetActive(false);
    return gate;
}

} // namespace Quillane
