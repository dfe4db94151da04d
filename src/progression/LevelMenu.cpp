/*
 * Fills a row with one card for each level of LevelType and keeps it in step with scrolling and
 * scores. Start lays out the cards, then asks the progress backend, whose answer reaches
 * OnProgress, recolours the cards and moves the row. Update resizes the cards by their place in
 * the view, and a click goes through Choose to the fade, or straight to the level session when
 * there is no fade. LevelType, makeCard and the widget references have to be set before Start
 * runs.
 */
#include "progression/LevelMenu.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "progression/HouseLevels.h"
#include "progression/LevelHelper.h"
#include "progression/LevelMenuFade.h"
#include "progression/LevelMenuItem.h"
#include "progression/LevelProgressBackend.h"
#include "progression/LevelSession.h"
#include "progression/LevelTypeInfo.h"

#include <algorithm>
#include <limits>

namespace Quillane {

namespace {

constexpr float Step = std::numeric_limits<float>::epsilon(); // the smallest float step above 0

} // namespace

// Spreads the cards evenly from 0 to 1: index 2 of 5 gives 2 / 4 = 0.5. One card or none gives 0,
// which avoids a division by zero.
float LevelMenu::PositionOf(std::size_t index, std::size_t count) {
    return count <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
}

void LevelMenu::Start() {
    _gameDatas = HouseLevels(LevelType);
    RectTransform* row = content.get();
    if (row && makeCard) {
        // The row is as wide as the cards' centres need, plus a view's width so the ends can be centred.
        const float viewWidth =
            scrollView && scrollView->viewport() ? scrollView->viewport()->rect().width : 0;
        // Five cards at a pitch of 300 in a view 1100 wide need 4 * 300 + 1100 = 2300. The max
        // keeps the unsigned subtraction from wrapping when there are no levels.
        row->SetSizeDelta(
            {cardPitch * static_cast<float>(std::max<std::size_t>(_gameDatas.size(), 1) - 1) + viewWidth,
             row->sizeDelta().y});
        for (std::size_t i = 0; i < _gameDatas.size(); ++i) {
            LevelMenuItem& card = makeCard(*row, _gameDatas[i]);
            card.data = _gameDatas[i];
            if (Text* label = card.title.get()) label->SetText(LevelMenuItem::Title(*_gameDatas[i]));
            // A score of 0 gives the colours that stay if no progress arrives or the level has no
            // result.
            card.SetScore(0, settings);
            // Half a view's width before the first card centres it at scroll position 0; with the
            // sizes above the centres fall at 550, 850, 1150 and so on.
            static_cast<RectTransform&>(card.transform())
                .SetAnchoredPosition({viewWidth / 2 + cardPitch * static_cast<float>(i), 0});
            if (Button* button = card.GetComponent<Button>()) {
                Ref<LevelMenuItem> chosen(card);
                button->onClick.Subscribe([this, chosen] {
                    if (chosen && chosen->data) Choose(*chosen->data);
                });
            }
            _items.emplace_back(card);
        }
    }
    ShowCover();
    if (ScrollRect* scroll = scrollView.get()) {
        // The position is set before the subscription, so the page buttons get their first state
        // from the direct call below.
        scroll->SetNormalizedPosition({0, 0});
        _scrolled = scroll->onValueChanged.Subscribe([this](Vector2) { UpdatePageButtons(); });
    }
    UpdatePageButtons();
    if (GameObject* shown = legend.get()) shown->SetActive(false);
    // Painting levels ask for no progress, so their legend stays hidden.
    if (LevelType == ELevelType::Paint) return;
    // The answer may come after the menu is gone, so the callback holds a Ref and tests it instead
    // of capturing this.
    Ref<LevelMenu> self(*this);
    LevelProgressBackend().GetProfileProgress([self](std::optional<LevelProgressList> progress) {
        if (self) self->OnProgress(progress);
    });
}

// A type without a cover keeps the title, picture and background the scene was built with, but
// still gets its description.
void LevelMenu::ShowCover() {
    const LevelTypeCover* found = covers ? covers->TryGetValue(LevelType) : nullptr;
    if (found) {
        if (Camera* view = camera.get())
            view->SetBackgroundColor(LevelMenuSettings::ColorOf(found->_backgroundColor));
        if (Text* label = title.get()) label->SetText(found->title);
        if (Image* picture = cover.get()) {
            // The canvas size times the pixel density asks for the picture at the size it has on
            // screen.
            const Vector2 size = picture->rectTransform().size() * ShellUi::PixelDensity();
            picture->SetSprite(
                LoadContentPicture(found->_sprite, static_cast<int>(size.x), static_cast<int>(size.y)));
        }
    }
    if (Text* text = description.get()) text->SetText(LevelHelper::GetDescription(LevelType));
}

void LevelMenu::UpdatePageButtons() {
    const float position = scrollView ? scrollView->normalizedPosition().x : 0;
    if (GameObject* previous = previousButton.get()) previous->SetActive(position > Step);
    // A lone card has nowhere to scroll to, hence the count test as well as the position test.
    if (GameObject* next = nextButton.get()) next->SetActive(_items.size() > 1 && position < 1 - Step);
}

void LevelMenu::OnProgress(const std::optional<LevelProgressList>& progress) {
    // The progress list is indexed by the type's number; a type beyond its end is treated like a
    // failed request.
    const auto index = static_cast<std::size_t>(ToInt(LevelType));
    if (!progress || index >= progress->size()) return;
    if (GameObject* shown = legend.get()) shown->SetActive(true);
    const auto& results = (*progress)[index].levels;
    std::optional<std::size_t> firstNotMastered;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        LevelMenuItem* card = _items[i].get();
        if (!card || !card->data) continue;
        const auto id = LevelIdOf(*card->data);
        const auto result = std::find_if(results.begin(), results.end(),
                                         [&](const auto& level) { return id && level.index == *id; });
        if (result != results.end()) card->SetScore(result->score, settings);
        // A level without a result counts as not mastered. With the default settings, scores of
        // 0.8, 0.2 and 0.9 pick card 1, since 0.2 is not above the threshold, and the row scrolls
        // to 0.5.
        const bool mastered = result != results.end() && settings.IsMastered(result->score);
        if (!mastered && !firstNotMastered) firstNotMastered = i;
    }
    if (ScrollRect* scroll = scrollView.get(); scroll && firstNotMastered)
        scroll->SetNormalizedPosition({PositionOf(*firstNotMastered, _items.size()), 0});
}

void LevelMenu::Update() {
    const ScrollRect* scroll = scrollView.get();
    RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!view) return;
    const Rect area = view->worldRect();
    // The width divides below, so a view not yet laid out is skipped.
    if (area.width <= 0) return;
    for (const Ref<LevelMenuItem>& card : _items) {
        if (!card) continue;
        const float x =
            (static_cast<RectTransform&>(card->transform()).worldRect().center().x - area.x) / area.width;
        const float scale = card->ScaleAt(x);
        // Writing only a changed scale leaves the transforms alone while the row is still.
        if (card->transform().localScale().x != scale) card->transform().SetLocalScale({scale, scale, 1});
    }
}

// A positive velocity moves the row to the right, which brings earlier cards into view; NextPage
// uses the opposite sign.
void LevelMenu::PreviousPage() {
    if (ScrollRect* scroll = scrollView.get()) scroll->SetVelocity({ButtonsVelocity, 0});
}

void LevelMenu::NextPage() {
    if (ScrollRect* scroll = scrollView.get()) scroll->SetVelocity({-ButtonsVelocity, 0});
}

void LevelMenu::Choose(const IGameData& record) {
    const auto id = LevelIdOf(record);
    if (!id) return;
    if (LevelMenuFade* fade = LevelMenuFade::Instance())
        fade->Show(LevelType, *id);
    else if (LevelSession* session = LevelSession::Instance())
        session->StartSession(LevelType, *id);
}

} // namespace Quillane
