/*
 * Builds the advice and credits pages of the dashboard. Each builder creates a page, adds its
 * component, lays out the cards and returns the component with the page still hidden. The advice
 * page hands its component references to the widgets that change and connects two buttons to its
 * methods, while the credits page is fixed text and needs no references.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/DashboardUi.h"
#include "screens/ProfileProgressionAdvices.h"
#include "screens/ProfileProgressionCredits.h"
#include "screens/ProfileProgressionPanels.h"
#include "screens/ScreensUi.h"

namespace Quillane {

using namespace DashboardUi;
using ScreensUi::OnClick;

ProfileProgressionPage& BuildProfileProgressionAdvices(RectTransform& pages) {
    RectTransform& page = ShellUi::CreateFill(pages, "AdvicesPage");
    auto& advices = page.gameObject().AddComponent<ProfileProgressionAdvices>();
    // This card spans -600 to 300 and the side card 315 to 615, leaving 15 between them; widening
    // one means moving the other.
    RectTransform& card = CreateCard(page, "AdviceCard", "Le conseil du moment", {-150, 90}, {900, 380});
    Text& advice = ScreensUi::CreateParagraph(card, "Advice", "", {0, 20}, {840, 260}, 28);
    advice.SetColor(Palette::Ink);
    advices.advice = advice;
    // Shares the advice's centre, since it stands where the advice will appear. It starts visible,
    // and the component gets the object itself so that it can be switched off.
    Text& loading = CreateNote(card, "AdviceLoading", "Chargement...", {0, 20}, {300, 40}, 24);
    loading.SetAlignment(TextAnchor::MiddleCenter);
    advices.loading = loading.gameObject();
    Text& resourceTitle = CreateNote(card, "ResourceTitle", "À télécharger", {-300, -150}, {220, 30}, 20);
    advices.resourceTitle = resourceTitle.gameObject();
    Text& resource = ShellUi::CreateLabel(card, "Resource", "", 22, Palette::Ink, {-20, -150}, {360, 40},
                                          TextAnchor::MiddleLeft);
    resource.SetBold(true);
    advices.resource = resource;
    Button& download =
        ScreensUi::CreateButton(card, "DownloadButton", "Télécharger", Palette::Sky, {320, -150}, {210, 64});
    // The lambda captures nothing: the component is passed to OnClick and comes back as the
    // argument, so the handler holds no reference to this function's locals.
    OnClick(download, advices, [](ProfileProgressionAdvices& a) { a.Download(); });
    advices.downloadButton = download.gameObject();
    // The download title and button start hidden, so the card offers nothing to download before a
    // resource is known. The resource's name needs no hiding because its text is empty.
    resourceTitle.gameObject().SetActive(false);
    download.gameObject().SetActive(false);

    RectTransform& side = CreateCard(page, "BottomLeftCard", "", {465, 90}, {300, 380});
    Text& sideTitle =
        ShellUi::CreateLabel(side, "BottomLeftTitle", "", 26, Palette::Ink, {0, 140}, {260, 60});
    sideTitle.SetBold(true);
    sideTitle.SetWordWrap(true);
    // Title and text of the side card start empty and are reached only through these two
    // references.
    advices.bottomLeftTitle = sideTitle;
    advices.bottomLeftText = ScreensUi::CreateParagraph(side, "BottomLeftText", "", {0, -20}, {260, 240}, 22);

    RectTransform& contact = CreateCard(page, "ContactCard", "Une question ?", {0, -205}, {1240, 150});
    // The text ends at 240 and the button starts at 290, so a longer sentence has to wrap within
    // its 820 by 60 box.
    CreateNote(
        contact, "ContactText",
        "L’équipe pédagogique répond aux parents sur la méthode, les étapes et les difficultés de lecture.",
        {-170, -12}, {820, 60}, 22);
    Button& mail = ScreensUi::CreateButton(contact, "MailButton", "Écrire à l’équipe", Palette::Violet,
                                           {440, -12}, {300, 72});
    OnClick(mail, advices, [](ProfileProgressionAdvices& a) { a.SendMail(); });
    page.gameObject().SetActive(false);
    return advices;
}

ProfileProgressionPage& BuildProfileProgressionCredits(RectTransform& pages) {
    RectTransform& page = ShellUi::CreateFill(pages, "CreditsPage");
    auto& credits = page.gameObject().AddComponent<ProfileProgressionCredits>();
    RectTransform& card = CreateCard(page, "CreditsCard", "À propos de Quillane", {0, 0}, {1000, 480});
    // The adjacent literals join into one string, so the space at the end of a piece is what
    // separates its last word from the next piece. Blank lines between paragraphs come from the
    // double line breaks inside the text.
    Text& text = ScreensUi::CreateParagraph(
        card, "Credits",
        "Quillane apprend à lire aux enfants de 3 à 7 ans, des lettres jusqu’aux premiers textes, "
        "avec Fenouil le renard.\n\nUne méthode syllabique progressive : chaque groupe de sons est "
        "découvert, assemblé en syllabes et en mots, puis lu dans de courts textes.\n\n"
        "Illustrations, voix et textes : l’équipe Quillane. Police Andika : SIL International.",
        {0, -20}, {900, 380}, 26);
    text.SetColor(Palette::Ink);
    // Hidden like the other pages until it is chosen.
    page.gameObject().SetActive(false);
    return credits;
}

} // namespace Quillane
