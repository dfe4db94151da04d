/*
 * Lays out a fixed 980 × 560 white card, with the picture on the left and three centred lines of
 * text on the right, all placed from the card's centre.
 */
#include "app/PlaceholderCard.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace Quillane {

RectTransform& BuildPlaceholderCard(Transform& parent, const std::string& title, const std::string& detail) {
    Image& card = ShellUi::CreatePanel(parent, "Placeholder", Palette::Hex(0xFFFFFF), {0, 0}, {980, 560});
    auto& rect = static_cast<RectTransform&>(card.transform());
    // The picture spans x from -450 to -150 and the text column from -130 to 430, so they stay
    // apart within the card's half-width of 490.
    ShellUi::CreatePicture(rect, "Fenouil", "Mascot/fenouil", {-300, 10}, {300, 375});
    ShellUi::CreateLabel(rect, "Title", title, 60, Palette::Ink, {150, 130}, {560, 160});
    Text& soon =
        ShellUi::CreateLabel(rect, "Soon", "Bientôt ici !", 48, Palette::Violet, {150, 0}, {560, 80});
    soon.SetBold(true);
    ShellUi::CreateLabel(rect, "Detail", detail, 28, Palette::Night, {150, -70}, {560, 50});
    // The detail line ends at y = -95 and the card at -280; a caller's button has to fit between
    // them.
    return rect;
}

} // namespace Quillane
