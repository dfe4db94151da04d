/*
 * Collects the screens on waking, hides them, and then keeps one shown at a time. Enabling asks
 * for screen 0, and the next and previous steps go through the same setter, which does the range
 * check and raises the event.
 */
#include "ui/ScreenSequencer.h"

namespace Quillane {

void ScreenSequencer::Awake() {
    if (!m_screens.empty()) return;
    // Hidden screens are screens too.
    for (auto* item : gameObject().GetComponentsInChildren<ScreenSequencerItem>(true))
        m_screens.emplace_back(item);
    // Hidden screens have not woken yet: they learn their sequencer from it.
    for (const auto& screen : m_screens) {
        if (!screen) continue;
        screen->m_root = *this;
        screen->gameObject().SetActive(false);
    }
}

void ScreenSequencer::SetCurrentScreen(int index) {
    if (index == _currentScreen || index < 0 || index >= ScreenCount()) return;
    if (_currentScreen >= 0 && _currentScreen < ScreenCount())
        if (const auto& previous = m_screens[static_cast<std::size_t>(_currentScreen)])
            previous->gameObject().SetActive(false);
    // Stored before the screen is activated and the event raised, so code run by either reads the
    // new index.
    _currentScreen = index;
    if (const auto& screen = m_screens[static_cast<std::size_t>(index)]) screen->gameObject().SetActive(true);
    OnScreenChanged.Invoke(index);
}

void ScreenSequencer::NextScreen() {
    // Nothing happens before a first screen is shown or on the last one; there is no wrap-around.
    if (_currentScreen < 0 || _currentScreen >= ScreenCount() - 1) return;
    SetCurrentScreen(_currentScreen + 1);
}

void ScreenSequencer::PreviousScreen() {
    if (_currentScreen <= 0) return;
    SetCurrentScreen(_currentScreen - 1);
}

} // namespace Quillane
