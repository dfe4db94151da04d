/*
 * Builds the home page's widgets in code and hands their references to the ProfileProgressionHome
 * component, which fills them later. BuildProfileProgressionHome creates the page and its
 * component first, then passes both to one builder per card; each builder lays out its card and
 * stores what UpdateDisplay needs to change. Captions that stay the same are written here, and
 * texts that depend on the child start empty. Lists from ProfileProgressionContent decide how many
 * phases and groups are laid out, so the content must be loaded before the page is built.
 * Positions are offsets from the parent's centre.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "screens/DashboardUi.h"
#include "screens/ProfileProgressionCurrentGroup.h"
#include "screens/ProfileProgressionHeaderLevel.h"
#include "screens/ProfileProgressionHome.h"
#include "screens/ProfileProgressionMacroLevels.h"
#include "screens/ProfileProgressionPanels.h"
#include "screens/ProfileProgressionPhoneme.h"
#include "ui/BarChart.h"

#include <string>

namespace Quillane {

namespace {

using namespace DashboardUi;

constexpr float ColumnWidth = 600;
// Two columns of 600 centred at -310 and 310 span -610 to -10 and 10 to 610, leaving a gap of 20.
// Change the width and both centres together.
constexpr float LeftX = -310;
constexpr float RightX = 310;

// The legend of the phonemes' colours, from the score thresholds.
void BuildLegend(Transform& card, const ProfileProgressionContent& content, Vector2 at) {
    // Each score is a sample looked up in the colour table, so the legend follows the colours that
    // table holds; ink is used when there is no table or no match.
    const struct {
        float score;
        const char* text;
    } entries[] = {{0.7f, "acquis"}, {0.5f, "en cours"}, {0.2f, "à revoir"}, {0.0f, "pas encore joué"}};
    float x = at.x;
    for (const auto& entry : entries) {
        const Color color = content.scoreColors
                                ? content.scoreColors->ColorOf(entry.score).value_or(Palette::Ink)
                                : Palette::Ink;
        ShellUi::CreatePanel(card, std::string("Legend ") + entry.text, color, {x, at.y}, {18, 18})
            .SetRaycastTarget(false);
        // Estimates the label's width from its length in bytes, where an accented letter counts as
        // two in UTF-8: "acquis" gives 8.5 * 6 + 6 = 57, so the next swatch starts 57 + 34 = 91
        // further right. From the start BuildSounds passes, -172, the last label ends at 299.5,
        // just inside the card's edge at 300; longer texts need a new start or spacing.
        const float width = 8.5f * static_cast<float>(std::string(entry.text).size()) + 6;
        CreateNote(card, std::string("Legend label ") + entry.text, entry.text, {x + 14 + width / 2, at.y},
                   {width, 26}, 17);
        x += width + 34;
    }
}

void BuildPhase(Transform& page, ProfileProgressionHome& home, const ProfileProgressionContent& content) {
    RectTransform& card =
        CreateCard(page, "PhaseCard", "Étape de la méthode", {LeftX, 200}, {ColumnWidth, 190});
    auto& levels = card.gameObject().AddComponent<ProfileProgressionMacroLevels>();
    levels.infos = content.macroLevels;
    const int count = content.macroLevels ? static_cast<int>(content.macroLevels->entries.size()) : 0;
    for (int i = 0; i < count; ++i) {
        // Pills are 118 wide and 128 apart, which leaves 10 between them. A fourth ends at 218; a
        // fifth would end at 346, past the card's edge at 300.
        const Vector2 at{-225.0f + 128.0f * static_cast<float>(i), 30};
        Image& pill = ShellUi::CreatePanel(card, "Phase" + std::to_string(i + 1), Palette::Hex(0xEDE7DA), at,
                                           {118, 44});
        pill.SetRaycastTarget(false);
        // Lies over the pill at the same size and is created before the number, so the number can
        // be drawn on top of it.
        Image& selected = ShellUi::CreatePanel(pill.transform(), "Selected", Palette::Violet, {}, {118, 44});
        selected.SetRaycastTarget(false);
        Text& number = ShellUi::CreateLabel(pill.transform(), "Number", "Étape " + std::to_string(i + 1), 22,
                                            Palette::Ink, {}, {110, 40});
        number.SetBold(true);
        // Belongs to the card, not the pill, and sits below it; the rotation turns the small
        // square into a diamond.
        Image& arrow = ShellUi::CreatePanel(card, "PhaseArrow" + std::to_string(i + 1), Palette::Violet,
                                            {at.x, at.y - 34}, {12, 12});
        arrow.SetRaycastTarget(false);
        arrow.transform().SetLocalRotation(45);
        // The component on the pill switches the arrow, the highlight and the number's colour
        // together. Nothing is marked or unmarked here: that waits for the first Select.
        auto& item = pill.gameObject().AddComponent<ProfileProgressionHeaderLevel>();
        item.arrow = arrow.gameObject();
        item.selectedBackground = selected.gameObject();
        item.texts.emplace_back(number);
        item.m_selectedColor = Palette::Hex(0xFFFFFF);
        item.m_notSelectedColor = Palette::Hex(0x6B6F80);
        // Select compares the position in this list with the child's level, so items must be added
        // in phase order. Level 0 marks the pill labelled "Étape 1".
        levels.items.emplace_back(item);
    }
    Text& title = ShellUi::CreateLabel(card, "PhaseTitle", "", 28, Palette::Ink, {0, -22},
                                       {ColumnWidth - 50, 36}, TextAnchor::MiddleLeft);
    title.SetBold(true);
    levels.title = title;
    levels.description = CreateNote(card, "PhaseDescription", "", {0, -68}, {ColumnWidth - 50, 50}, 19);
    home.macroLevels = levels;
}

void BuildSounds(Transform& page, ProfileProgressionHome& home, const ProfileProgressionContent& content) {
    RectTransform& card =
        CreateCard(page, "SoundsCard", "Les sons travaillés en ce moment", {LeftX, 5}, {ColumnWidth, 180});
    // Puts the first chip's left edge 25 inside the card: -300 + 25 = -275, plus half a chip to
    // reach its centre.
    const float left = -ColumnWidth / 2 + 25 + ChipSize / 2;
    // The label's centre works out at -275 + 60 = -215 whatever the chip size. BuildCurrentGroup
    // makes the label 120 wide, so its left edge lines up with the first chip; the 60 must stay
    // half that width.
    home.currentGroup =
        BuildCurrentGroup(card, content, {left, 18}, ChipSize, {left + 60 - ChipSize / 2, -30});
    BuildLegend(card, content, {-ColumnWidth / 2 + 128, -62});
}

void BuildFavourites(Transform& page, ProfileProgressionHome& home) {
    RectTransform& card =
        CreateCard(page, "FavouritesCard", "Ses préférés", {LeftX, -190}, {ColumnWidth, 190});
    CreateNote(card, "FavoriteTextCaption", "Texte préféré", {-145, 35}, {260, 30}, 20);
    Text& text = ShellUi::CreateLabel(card, "FavoriteText", "", 26, Palette::Ink, {-145, -15}, {260, 70},
                                      TextAnchor::UpperLeft);
    text.SetBold(true);
    text.SetWordWrap(true);
    // Story titles vary in length, so the text may shrink from 26 down to 18 to fit its 260 by 70
    // box.
    text.SetBestFit(true, 18, 26);
    home.favoriteText = text;
    CreateNote(card, "FavoriteActivityCaption", "Activité préférée", {145, 35}, {260, 30}, 20);
    Image& back = ShellUi::CreatePanel(card, "FavoriteCoverBackground", Palette::Cream, {60, -30}, {96, 96});
    back.SetRaycastTarget(false);
    home.favoriteCoverBackground = back;
    // A child of the background, so it moves with it; 84 inside 96 leaves a border of 6 in the
    // cover's own colour. UpdateDisplay can hide the picture and keep the background.
    home.favoriteCover = CreatePicturePlace(back.transform(), "FavoriteCover", {}, {84, 84});
    Text& title = ShellUi::CreateLabel(card, "FavoriteActivity", "", 24, Palette::Ink, {195, -30}, {160, 70},
                                       TextAnchor::MiddleLeft);
    title.SetBold(true);
    title.SetWordWrap(true);
    home.favoriteTitle = title;
}

void BuildTime(Transform& page, ProfileProgressionHome& home) {
    RectTransform& card = CreateCard(page, "TimeCard", "Temps de jeu", {RightX, 145}, {ColumnWidth, 300});
    Text& minutes = ShellUi::CreateLabel(card, "TimeText", "", 40, Palette::Ink, {-170, 80}, {220, 56},
                                         TextAnchor::MiddleLeft);
    minutes.SetBold(true);
    home.timeText = minutes;
    CreateNote(card, "TimeCaption", "par jour en moyenne", {-170, 45}, {220, 30}, 20);
    home.timeBar = CreateGauge(card, "TimeBar", Palette::Leaf, {125, 70}, {300, 26});
    CreateNote(card, "TimeBarFrom", "0", {-15, 42}, {20, 24}, 16);
    // Written once from m_timeMax, whereas UpdateDisplay reads that field on each refresh. A
    // different maximum has to be set before this runs, or the label and the bar's scale disagree.
    Text& most =
        CreateNote(card, "TimeBarTo", std::to_string(home.m_timeMax) + " min", {235, 42}, {80, 24}, 16);
    most.SetAlignment(TextAnchor::MiddleRight);

    CreateNote(card, "DailyCaption", "Minutes jouées chaque jour", {-110, 2}, {340, 28}, 18);
    // UpdateDisplay sets this chart's scale along with its bars, so no maximum is given here.
    BarChart& chart =
        ShellUi::CreateRect(card, "DailyChart", {0, -65}, {540, 100}).gameObject().AddComponent<BarChart>();
    chart.SetColor(Palette::Sky);
    chart.SetRaycastTarget(false);
    chart.radius = 4;
    home.dailyChart = chart;
    home.dailyMax = CreateNote(card, "DailyMax", "", {230, 2}, {80, 28}, 16);
    // The two end captions are fixed texts whose outer edges meet the chart's at -270 and 270. The
    // chart draws as many days as the profile holds, so these words must suit the period it
    // covers.
    CreateNote(card, "DailyFrom", "il y a 4 semaines", {-190, -128}, {160, 24}, 16);
    Text& today = CreateNote(card, "DailyTo", "aujourd’hui", {210, -128}, {120, 24}, 16);
    today.SetAlignment(TextAnchor::MiddleRight);
    // Takes the chart's place on the card; UpdateDisplay shows one or the other.
    home.dailyEmpty = CreateEmptyState(
        card, "DailyEmpty", "Pas encore de partie ces quatre dernières semaines.", {0, -65}, {520, 90});
}

void BuildGroups(Transform& page, ProfileProgressionHome& home, const ProfileProgressionContent& content) {
    RectTransform& card =
        CreateCard(page, "GroupsCard", "Réussite par groupe de sons", {RightX, -150}, {ColumnWidth, 270});
    BarChart& chart =
        ShellUi::CreateRect(card, "GroupChart", {0, 0}, {540, 140}).gameObject().AddComponent<BarChart>();
    chart.SetRaycastTarget(false);
    // Group scores are averages of values held between 0 and 1, and UpdateDisplay does not set
    // this chart's scale, so it is fixed here.
    chart.maxValue = 1;
    chart.gap = 0.25f;
    home.groupChart = chart;
    const std::size_t count = content.groups ? content.groups->m_items.size() : 0;
    // Shares the chart's 540 among the groups so that each number sits under its bar: 20 groups
    // give slots of 27, the first centred at -270 + 13.5 = -256.5. The test avoids dividing by
    // zero when there are no groups.
    const float slot = count ? 540.0f / static_cast<float>(count) : 0;
    for (std::size_t g = 0; g < count; ++g)
        ShellUi::CreateLabel(card, "GroupNumber" + std::to_string(g + 1), std::to_string(g + 1), 18,
                             Palette::Hex(0x6B6F80), {-270 + slot * (static_cast<float>(g) + 0.5f), -86},
                             {slot, 24});
    CreateNote(card, "GroupsNote", "Dans l’ordre de la méthode ; en pâle, les groupes pas encore joués.",
               {0, -112}, {540, 26}, 16);
    home.groupEmpty = CreateEmptyState(
        card, "GroupsEmpty", "Les réussites apparaîtront après les premières activités.", {0, 10}, {520, 90});
}

} // namespace

// Adds the component to the given card and creates its widgets there, with the layout left to the
// caller: first is the centre of the first chip, label that of the count text.
ProfileProgressionCurrentGroup& BuildCurrentGroup(Transform& card, const ProfileProgressionContent& content,
                                                  Vector2 first, float chipSize, Vector2 label) {
    auto& group = card.gameObject().AddComponent<ProfileProgressionCurrentGroup>();
    group.groups = content.groups;
    // Eight slots are laid out whatever the groups hold. Each step is 1.18 chip widths, so the gap
    // between chips is 18% of their size.
    for (int i = 0; i < 8; ++i)
        group.slots.emplace_back(CreateChip(card, "Phoneme" + std::to_string(i),
                                            {first.x + chipSize * 1.18f * static_cast<float>(i), first.y},
                                            chipSize, content.scoreColors));
    Text& count = CreateNote(card, "SoundsLabel", "", label, {120, 26}, 18);
    group.soundsLabel = count;
    return group;
}

ProfileProgressionPage& BuildProfileProgressionHome(RectTransform& pages,
                                                    const ProfileProgressionContent& content) {
    RectTransform& page = ShellUi::CreateFill(pages, "HomePage");
    auto& home = page.gameObject().AddComponent<ProfileProgressionHome>();
    // The same group list numbers the bars in BuildGroups and colours them in UpdateDisplay, which
    // keeps labels and bars in step.
    home.groups = content.groups;
    home.covers = content.covers;
    // Figures and empty state are two full layers of the page, so UpdateDisplay can swap them by
    // switching one object each.
    RectTransform& figures = ShellUi::CreateFill(page, "Figures");
    home.content = figures.gameObject();
    BuildPhase(figures, home, content);
    BuildSounds(figures, home, content);
    BuildFavourites(figures, home);
    BuildTime(figures, home);
    BuildGroups(figures, home, content);
    RectTransform& empty = ShellUi::CreateFill(page, "Empty");
    RectTransform& card = CreateCard(empty, "EmptyCard", "", {0, 0}, {900, 260});
    home.emptyState = empty.gameObject();
    Text& line = ShellUi::CreateLabel(card, "EmptyText", "", 30, Palette::Ink, {}, {800, 200});
    line.SetWordWrap(true);
    home.emptyText = line;
    // The empty layer and then the page itself start hidden; showing the page is left to the
    // caller, and UpdateDisplay picks the layer.
    empty.gameObject().SetActive(false);
    page.gameObject().SetActive(false);
    return home;
}

ProfileProgressionContent ProfileProgressionContent::Load() {
    // The values fill the struct by position, so their order must follow its members. The colour
    // table is returned by value and moved into shared ownership here, which lets the chips and
    // the legend use one copy.
    return {Resources::Load<MacroLevelInfoList>(MacroLevelInfoList::PATH),
            Resources::Load<PhonemesGroupsList>(PhonemesGroupsList::Path),
            Resources::Load<LevelTypeInfoList>(LevelTypeInfoList::PATH),
            Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH),
            std::make_shared<FloatColorDictionary>(FloatColorDictionary::Load())};
}

} // namespace Quillane
