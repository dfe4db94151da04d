#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/ScreenSequencerItem.h"

#include <vector>

namespace Quillane {

// Shows its screens (ScreenSequencerItem children, in order) one at a time, from the first.
class ScreenSequencer : public Component {
public:
    std::vector<Ref<ScreenSequencerItem>> m_screens;

    // The index of the screen shown, -1 before any.
    int CurrentScreen() const { return _currentScreen; }
    // Shows that screen (hiding the one shown); nothing when it is already current or out of range.
    void SetCurrentScreen(int index);
    int ScreenCount() const { return static_cast<int>(m_screens.size()); }
    bool IsOnLastScreen() const { return _currentScreen == ScreenCount() - 1; }
    void NextScreen();
    void PreviousScreen();

    Event<int> OnScreenChanged;

protected:
    void Awake() override;
    void OnEnable() override { SetCurrentScreen(0); }

private:
    int _currentScreen = -1;
};

} // namespace Quillane
