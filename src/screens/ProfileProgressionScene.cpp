/*
 * Builds the whole dashboard scene in code: camera, canvas, pages, header, footer tabs, loading
 * label and alert box. The dashboard component is created first, and the builders write the
 * objects it controls straight into its fields. The pages come next because the footer makes its
 * tabs from them. At run time the child selector goes through the dashboard singleton, and a tab
 * hands its page to SetPage.
 */
#include "screens/ProfileProgressionScene.h"

#include "alerts/AlertBox.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/DashboardUi.h"
#include "screens/ProfileProgression.h"
#include "screens/ProfileProgressionPage.h"
#include "screens/ProfileProgressionPanels.h"
#include "screens/ProfileProgressionProfileSelector.h"
#include "screens/ScreensUi.h"

#include <string>

namespace Quillane {

namespace {

using ScreensUi::OnClick;

void BuildHeader(RectTransform& canvas, ProfileProgression& dashboard) {
    Text& title = ShellUi::CreateLabel(canvas, "DashboardTitle", "Suivi des progrès", 40, Palette::Ink,
                                       {-430, 350}, {400, 60}, TextAnchor::MiddleLeft);
    title.SetBold(true);
    RectTransform& selector = ShellUi::CreateRect(canvas, "ProfileSelector", {60, 350}, {420, 72});
    auto& chooser = selector.gameObject().AddComponent<ProfileProgressionProfileSelector>();
    Image& plate = ShellUi::CreatePanel(selector, "ProfilePlate", Palette::Hex(0xFFFFFF), {}, {300, 64});
    plate.SetRaycastTarget(false);
    Text& name = ShellUi::CreateLabel(plate.transform(), "ProfileName", "", 34, Palette::Ink, {}, {220, 56});
    name.SetBold(true);
    // A long name shrinks from 34 down to 20 to stay within the plate.
    name.SetBestFit(true, 20, 34);
    chooser.nameLabel = name;
    Button& previous =
        ScreensUi::CreateButton(selector, "PreviousProfile", "‹", Palette::Sky, {-180, 0}, {64, 64});
    OnClick(previous, chooser, [](ProfileProgressionProfileSelector& s) { s.PreviousProfile(); });
    Button& next = ScreensUi::CreateButton(selector, "NextProfile", "›", Palette::Sky, {180, 0}, {64, 64});
    OnClick(next, chooser, [](ProfileProgressionProfileSelector& s) { s.NextProfile(); });
    Button& back = ScreensUi::CreateLinkButton(canvas, "BackButton", "Retour", {530, 350}, {190, 64});
    OnClick(back, dashboard, [](ProfileProgression& d) { d.HomeClickHandler(); });
}

void BuildFooter(RectTransform& canvas, ProfileProgression& dashboard) {
    RectTransform& footer = ShellUi::CreateRect(canvas, "Footer", {0, -355}, {1240, 72});
    dashboard.m_footer = footer.gameObject();
    const char* labels[] = {"Vue d’ensemble", "Activités", "Conseils", "À propos"};
    // Labels and pages are paired by index, and the loop stops at the shorter of the two, so a
    // label without a page gets no tab.
    for (std::size_t i = 0; i < std::size(labels) && i < dashboard.m_pages.size(); ++i) {
        // Centres four tabs on the footer: the indexes 0 to 3 give x = -450, -150, 150 and 450.
        // Tabs 280 wide at a step of 300 leave gaps of 20; a fifth tab would need a new middle
        // index instead of 1.5.
        const float x = (static_cast<float>(i) - 1.5f) * 300;
        Button& tab = ScreensUi::CreateButton(footer, std::string("Tab") + std::to_string(i), labels[i],
                                              dashboard.tabColor, {x, 0}, {280, 64});
        ProfileProgressionPage* page = dashboard.m_pages[i].get();
        // The handler is bound to the page, so the dashboard is looked up at the click, and
        // without one the click does nothing.
        OnClick(tab, *page, [](ProfileProgressionPage& p) {
            if (ProfileProgression* d = ProfileProgression::Singleton()) d->SetPage(&p);
        });
        dashboard.m_tabs.emplace_back(tab);
    }
    footer.gameObject().SetActive(false);
}

} // namespace

void BuildProfileProgressionScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    auto& dashboard = canvas.gameObject().AddComponent<ProfileProgression>();
    dashboard.tabColor = Palette::Hex(0x9AA0B8);
    dashboard.shownTabColor = Palette::Violet;

    const ProfileProgressionContent content = ProfileProgressionContent::Load();
    RectTransform& pages = ShellUi::CreateRect(canvas, "Pages", {0, 5}, {1240, 590});
    // The order must match the labels in BuildFooter: the first page added opens under the first
    // label.
    dashboard.m_pages.emplace_back(BuildProfileProgressionHome(pages, content));
    dashboard.m_pages.emplace_back(BuildProfileProgressionDetails(pages, content));
    dashboard.m_pages.emplace_back(BuildProfileProgressionAdvices(pages));
    dashboard.m_pages.emplace_back(BuildProfileProgressionCredits(pages));

    BuildHeader(canvas, dashboard);
    // Must run after the pages are added; with m_pages still empty the loop would make no tabs.
    BuildFooter(canvas, dashboard);
    Text& loading = ShellUi::CreateLabel(canvas, "Loading", "Chargement des progrès...", 32, Palette::Ink,
                                         {0, 0}, {600, 60});
    loading.gameObject().SetActive(false);
    dashboard.m_loading = loading.gameObject();
    RectTransform& modal = ShellUi::CreateCanvas(scene, "AlertCanvas", 100);
    dashboard.m_error = AlertBox::Create(modal);
}

} // namespace Quillane
