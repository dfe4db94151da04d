/*
 * Builds the details page: a header card with a chip for each group of sounds, the phase and the
 * current group, and below it a paged list of activity rows. The builders create empty labels and
 * store references to them in components; the texts arrive later, when
 * ProfileProgressionDetails::UpdateDisplay runs. The order in which chips, rows and phonemes are
 * appended matters, because the components address them by index.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/DashboardUi.h"
#include "screens/ProfileProgressionCurrentGroup.h"
#include "screens/ProfileProgressionDetails.h"
#include "screens/ProfileProgressionDetailsContent.h"
#include "screens/ProfileProgressionGroupDisplay.h"
#include "screens/ProfileProgressionLevelItem.h"
#include "screens/ProfileProgressionMacroLevels.h"
#include "screens/ProfileProgressionPanels.h"
#include "screens/ProfileProgressionPhoneme.h"
#include "screens/ScreensUi.h"

#include <string>

namespace Quillane {

namespace {

using namespace DashboardUi;
using ScreensUi::OnClick;

constexpr float Width = 1240;
constexpr int SlotsPerPage = 4;
constexpr float RowHeight = 78;
constexpr int PhonemeSlots = 6;

// Lays out one chip per group across the card, then puts the macro level and the current group's
// sounds under them.
void BuildHeader(Transform& page, ProfileProgressionDetails& details,
                 const ProfileProgressionContent& content) {
    RectTransform& card =
        CreateCard(page, "GroupsHeader", "Les groupes de sons de la méthode", {0, 215}, {Width, 160});
    const std::size_t count = content.groups ? content.groups->m_items.size() : 0;
    // The card's width less 40 is shared equally, so more groups mean narrower chips; the test
    // avoids dividing by zero when there is no group. With 10 groups a slot is 120 wide and a chip
    // 112.
    const float slot = count ? (Width - 40) / static_cast<float>(count) : 0;
    for (std::size_t g = 0; g < count; ++g) {
        // Centre of slot g, counted from the left edge: with 10 groups the first is at -600 + 60 =
        // -540 and the last at 540.
        const float x = -(Width - 40) / 2 + slot * (static_cast<float>(g) + 0.5f);
        Image& chip =
            ShellUi::CreatePanel(card, "Group" + std::to_string(g + 1), Palette::Ink, {x, 8}, {slot - 8, 56});
        chip.SetRaycastTarget(false);
        auto& display = chip.gameObject().AddComponent<ProfileProgressionGroupDisplay>();
        display.background = chip;
        Text& caption = ShellUi::CreateLabel(chip.transform(), "Caption", "", 18, Palette::Hex(0xFFFFFF), {},
                                             {slot - 14, 50});
        caption.SetBold(true);
        caption.SetWordWrap(true);
        // Chips shrink as groups are added, so the caption may go down from size 18 to 11 to fit.
        caption.SetBestFit(true, 11, 18);
        display.caption = caption;
        Image& arrow = ShellUi::CreatePanel(card, "GroupArrow" + std::to_string(g + 1), Palette::Ink,
                                            {x, -26}, {12, 12});
        arrow.SetRaycastTarget(false);
        // Turns the 12 by 12 square into a diamond near the chip's lower edge, which lies at 8 -
        // 28 = -20, so that it reads as a pointer.
        arrow.transform().SetLocalRotation(45);
        display.arrow = arrow.gameObject();
        // Called after background, caption and arrow are assigned, so that Setup finds them in
        // place.
        display.Setup(content.groups->m_items[g]);
        // Kept in the order of the groups list, since UpdateDisplay selects a display by comparing
        // its index with the child's group.
        details.groupDisplays.emplace_back(display);
    }
    auto& macro = card.gameObject().AddComponent<ProfileProgressionMacroLevels>();
    macro.infos = content.macroLevels;
    Text& phase = ShellUi::CreateLabel(card, "DetailsPhase", "", 22, Palette::Ink, {-380, -56}, {440, 32},
                                       TextAnchor::MiddleLeft);
    phase.SetBold(true);
    macro.title = phase;
    details.macroLevel = macro;
    // Stays tied to the same content as the chips, so that a group number means the same group in
    // both.
    details.currentGroup = BuildCurrentGroup(card, content, {-60, -56}, 36, {360, -56});
}

ProfileProgressionLevelItem& BuildRow(Transform& list, int j, const ProfileProgressionContent& content) {
    // Rows go down by 88, their height of 78 plus a gap of 10: y is 115, 27, -61 and -149 for j
    // from 0 to 3.
    const float y = 115 - (RowHeight + 10) * static_cast<float>(j);
    Image& row = ShellUi::CreatePanel(list, "Activity" + std::to_string(j), Palette::Hex(0xFFFFFF), {0, y},
                                      {Width, RowHeight});
    row.SetRaycastTarget(false);
    auto& item = row.gameObject().AddComponent<ProfileProgressionLevelItem>();
    item.types = content.types;
    item.icon = CreatePicturePlace(row.transform(), "Icon", {-Width / 2 + 50, 0}, {64, 64});
    Text& title = ShellUi::CreateLabel(row.transform(), "Title", "", 24, Palette::Ink, {-355, 14}, {310, 32},
                                       TextAnchor::MiddleLeft);
    title.SetBold(true);
    item.title = title;
    Text& description = CreateNote(row.transform(), "Description", "", {-355, -16}, {310, 30}, 16);
    description.SetWordWrap(false);
    // With wrapping off, a long description stays on one line and shrinks from 16 to 12.
    description.SetBestFit(true, 12, 16);
    item.description = description;
    // A row holds at most six phoneme chips, at x from -110 to 140; a step of 50 with a size of 42
    // leaves gaps of 8.
    for (int i = 0; i < PhonemeSlots; ++i)
        item.phonemes.emplace_back(CreateChip(row.transform(), "Phoneme" + std::to_string(i),
                                              {-110 + 50 * static_cast<float>(i), 0}, 42,
                                              content.scoreColors));
    CreateNote(row.transform(), "ScoreCaption", "réussite", {280, 18}, {200, 24}, 16);
    item.scoreBar = CreateGauge(row.transform(), "ScoreBar", Palette::Leaf, {280, -10}, {200, 20});
    Text& date = ShellUi::CreateLabel(row.transform(), "Date", "", 20, Palette::Hex(0x6B6F80), {520, 0},
                                      {150, 30}, TextAnchor::MiddleRight);
    item.date = date;
    return item;
}

void BuildList(Transform& page, ProfileProgressionDetails& details,
               const ProfileProgressionContent& content) {
    RectTransform& list = ShellUi::CreateRect(page, "ActivityList", {0, -80}, {Width, 420});
    auto& activities = list.gameObject().AddComponent<ProfileProgressionDetailsContent>();
    Text& caption = ShellUi::CreateLabel(list, "ActivitiesCaption", "", 26, Palette::Ink, {-340, 182},
                                         {560, 36}, TextAnchor::MiddleLeft);
    caption.SetBold(true);
    activities.caption = caption;
    // The number of slots is also the page size, as PageCount and Refresh work from slots.size().
    // A fifth row would be centred at -237, below the list's lower edge at -210.
    for (int j = 0; j < SlotsPerPage; ++j)
        activities.slots.emplace_back(BuildRow(list, j, content));
    Button& previous = ScreensUi::CreateLinkButton(list, "PreviousActivities", "‹", {420, 182}, {64, 48});
    OnClick(previous, activities, [](ProfileProgressionDetailsContent& c) { c.PreviousPage(); });
    Button& next = ScreensUi::CreateLinkButton(list, "NextActivities", "›", {570, 182}, {64, 48});
    OnClick(next, activities, [](ProfileProgressionDetailsContent& c) { c.NextPage(); });
    activities.previousButton = previous;
    activities.nextButton = next;
    Text& pageLabel =
        ShellUi::CreateLabel(list, "ActivitiesPage", "", 22, Palette::Ink, {495, 182}, {80, 36});
    activities.pageLabel = pageLabel;
    // For a child who has a record but no activities; the page's own empty state is for a child
    // with no record.
    activities.emptyState = CreateEmptyState(
        list, "ActivitiesEmpty", "Aucune activité pour l’instant : les parties jouées s’afficheront ici.",
        {0, 40}, {900, 120});
    // UpdateDisplay reaches the list through this reference and would skip it if it were unset.
    details.details = activities;
}

} // namespace

ProfileProgressionPage& BuildProfileProgressionDetails(RectTransform& pages,
                                                       const ProfileProgressionContent& content) {
    RectTransform& page = ShellUi::CreateFill(pages, "DetailsPage");
    auto& details = page.gameObject().AddComponent<ProfileProgressionDetails>();
    // The figures get a parent of their own so that they can be hidden together.
    RectTransform& figures = ShellUi::CreateFill(page, "Figures");
    details.content = figures.gameObject();
    BuildHeader(figures, details, content);
    BuildList(figures, details, content);
    // Placed on the page and not under Figures, because it must show when Figures is hidden.
    details.emptyState = CreateEmptyState(
        page, "DetailsEmpty", "Pas encore d’activité à montrer pour cet enfant.", {0, 0}, {900, 120});
    // Starts hidden; the dashboard's SetPage activates it once it is one of m_pages.
    page.gameObject().SetActive(false);
    return details;
}

} // namespace Quillane
