/*
 * Shows activity types page by page: a page change only moves an unbounded page number, and
 * Refresh recomputes the cards from it. Swipes arrive through the detector's static event, so the
 * subscription made in Awake has to be dropped in OnDestroy.
 */
#include "menus/SettingsMenu.h"

#include "menus/OverlayMenu.h"
#include "menus/SettingsMenuItem.h"
#include "menus/SwipeDetector.h"
#include "platform/core/GameObject.h"

namespace Quillane {

// slot is the card's place on an endless strip, in long long so that page times count cannot
// overflow an int. A C++ remainder keeps the sign, hence the added types and second remainder:
// with 8 types and 3 cards, page -1, card 0 gives slot -3, then 5.
ELevelType SettingsMenu::TypeOnCard(int page, int index, int count) {
    constexpr long long types = static_cast<long long>(ELevelType::COUNT);
    const long long slot = static_cast<long long>(page) * count + index;
    return static_cast<ELevelType>(((slot % types) + types) % types);
}

void SettingsMenu::Awake() {
    Ref<SettingsMenu> self(*this);
    _swipe = SwipeDetector::OnSwipe.Subscribe([self](const SwipeData& swipe) {
        if (self) self->OnSwipe(swipe);
    });
}

void SettingsMenu::OnDestroy() {
    SwipeDetector::OnSwipe.Unsubscribe(_swipe);
}

void SettingsMenu::OnSwipe(const SwipeData& swipe) {
    if (swipe.Direction == SwipeDirection::Left) NextPage();
    if (swipe.Direction == SwipeDirection::Right) PreviousPage();
}

void SettingsMenu::NextPage() {
    ++currentPage;
    Refresh();
}

void SettingsMenu::PreviousPage() {
    --currentPage;
    Refresh();
}

void SettingsMenu::Refresh() {
    const int count = static_cast<int>(m_items.size());
    for (int i = 0; i < count; ++i)
        if (SettingsMenuItem* item = m_items[static_cast<std::size_t>(i)].get())
            item->SetLevelType(TypeOnCard(currentPage, i, count));
}

void SettingsMenu::OpenCredits() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Hide();
    if (m_credits) m_credits->SetActive(true);
}

void SettingsMenu::CloseCredits() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Show();
    if (m_credits) m_credits->SetActive(false);
}

} // namespace Quillane
