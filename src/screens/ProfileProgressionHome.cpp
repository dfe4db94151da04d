/*
 * Refreshes the whole home page from the dashboard's current profile. UpdateDisplay first chooses
 * between the figures and the empty state, and stops there when no progress is available.
 * Otherwise it fills the cards in turn: phase and sounds, favourites, average play time, daily
 * chart, group chart. Rounding, averaging and the bar's fill come from ProfileProgressionFigures,
 * while colours, texts and visibility are decided here. Widgets are reached through references
 * that are tested before use, so a page built without some of them still updates the rest.
 */
#include "screens/ProfileProgressionHome.h"

#include "app/ShellUi.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"
#include "progression/LevelData.h"
#include "progression/ReadAloneData.h"
#include "screens/ProfileProgression.h"
#include "screens/ProfileProgressionCurrentGroup.h"
#include "screens/ProfileProgressionFigures.h"
#include "screens/ProfileProgressionMacroLevels.h"
#include "ui/BarChart.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// The chart's top: the next multiple of 10 minutes above the busiest day (at least 10).
float ChartTop(const std::vector<float>& minutes) {
    const float most = minutes.empty() ? 0 : *std::max_element(minutes.begin(), minutes.end());
    // A busiest day of 23 minutes gives 30, and exactly 30 stays 30. With no days or only idle
    // ones the floor of 10 keeps the scale above zero.
    return std::max(10.0f, std::ceil(most / 10.0f) * 10.0f);
}

Color ColorOf(const std::string& text) {
    return RichText::ParseColor(text).value_or(Color::White);
}

} // namespace

void ProfileProgressionHome::UpdateDisplay() {
    ProfileProgression* dashboard = ProfileProgression::Singleton();
    const auto progress = dashboard ? dashboard->CurrentProfileProgress() : std::nullopt;
    // Both states are set on each update, because the page may have shown the other one for the
    // previous child.
    if (GameObject* c = content.get()) c->SetActive(progress.has_value());
    if (GameObject* e = emptyState.get()) e->SetActive(!progress);
    if (!progress) {
        const auto child = dashboard ? dashboard->CurrentProfile() : nullptr;
        if (Text* t = emptyText.get())
            t->SetText(
                (child ? child->Name : std::string("Cet enfant")) +
                " n’a pas encore de progrès à montrer. Ils apparaîtront ici dès sa première activité.");
        return;
    }
    const QuillaneAPI::APIProfile& p = *progress;
    // Without any level played, the favourite fields are not looked up and the placeholder texts
    // are used.
    const bool played = !p.levels.empty();
    if (auto* m = macroLevels.get()) m->Select(p.currentMacroLevel);
    if (auto* g = currentGroup.get()) g->Show(p.currentPhonemesGroup);

    if (Text* t = favoriteText.get()) {
        auto text = played && p.favoriteReadAlone > 0
                        ? LevelData::GetLevelData<ReadAloneData>(ELevelType::ReadAlone, p.favoriteReadAlone)
                        : nullptr;
        t->SetText(text ? text->StoryName : "Pas encore de texte lu");
    }
    const LevelTypeCover* cover =
        played && covers ? covers->TryGetValue(static_cast<ELevelType>(p.favoriteActivity)) : nullptr;
    if (Image* picture = favoriteCover.get()) picture->gameObject().SetActive(cover != nullptr);
    if (cover) {
        if (Image* picture = favoriteCover.get()) ShellUi::ShowPicture(*picture, cover->_sprite);
        if (Image* back = favoriteCoverBackground.get()) back->SetColor(ColorOf(cover->_backgroundColor));
        if (Text* title = favoriteTitle.get()) title->SetText(cover->title);
    } else if (!played) {
        if (Image* back = favoriteCoverBackground.get()) back->SetColor(Color{0.93f, 0.91f, 0.87f, 1});
        if (Text* title = favoriteTitle.get()) title->SetText("Pas encore de favori");
    }

    const std::int32_t minutes = ProfileProgressionFigures::Minutes(p.averageDailyPlayTime);
    if (Text* t = timeText.get()) t->SetText(ProfileProgressionFigures::TimeText(minutes, m_timeMax));
    // With the default settings, 20 minutes of 40 is a share of 0.5 and fills 0.04 + 0.96 * 0.5 =
    // 0.52 of the bar. The small minimum keeps a sliver visible at zero.
    if (Image* bar = timeBar.get())
        bar->SetFillAmount(
            ProfileProgressionFigures::TimeFill(minutes, m_timeMax, m_timeFillMin, m_timeFillMax));

    const std::vector<float> daily = ProfileProgressionFigures::DailyMinutes(p);
    const bool anyDay = std::any_of(daily.begin(), daily.end(), [](float m) { return m > 0; });
    if (BarChart* chart = dailyChart.get()) {
        std::vector<BarChart::Bar> bars;
        // Idle days keep their place in the row, with value 0 and a faint colour.
        for (float m : daily)
            bars.push_back({m, m > 0 ? chart->color() : Color{0.12f, 0.14f, 0.25f, 0.15f}});
        chart->maxValue = ChartTop(daily);
        chart->SetBars(std::move(bars));
        chart->gameObject().SetActive(anyDay);
        // Read back from the chart, so the printed maximum matches the scale the bars use.
        if (Text* top = dailyMax.get())
            top->SetText(std::to_string(static_cast<int>(chart->maxValue)) + " min");
    }
    if (GameObject* e = dailyEmpty.get()) e->SetActive(!anyDay);
    if (Text* top = dailyMax.get()) top->gameObject().SetActive(anyDay);

    // Sizes both the scores and the loop below, so scores[g] and m_items[g] stay in range; without
    // a group list the chart gets no bars.
    const std::size_t groupCount = groups ? groups->m_items.size() : 0;
    const auto scores = ProfileProgressionFigures::GroupScores(p, groupCount);
    const bool anyGroup =
        std::any_of(scores.begin(), scores.end(), [](const auto& s) { return s.has_value(); });
    if (BarChart* chart = groupChart.get()) {
        std::vector<BarChart::Bar> bars;
        for (std::size_t g = 0; g < groupCount; ++g) {
            Color color = ColorOf(groups->m_items[g].m_color);
            // Unplayed groups have no height to show, so their own colour is made pale to tell
            // them from groups that scored 0.
            if (!scores[g]) color.a = 0.25f;
            bars.push_back({scores[g].value_or(0), color});
        }
        chart->SetBars(std::move(bars));
    }
    if (GameObject* e = groupEmpty.get()) e->SetActive(!anyGroup);
}

} // namespace Quillane
