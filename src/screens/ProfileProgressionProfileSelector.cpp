/*
 * Keeps the name label in step with the dashboard's current child. The buttons only change the
 * dashboard's profile id; the label is rewritten when the dashboard raises CurrentProfileChanged.
 */
#include "screens/ProfileProgressionProfileSelector.h"

#include "backend/Profile.h"
#include "platform/gui/Text.h"
#include "screens/ProfileProgression.h"

namespace Quillane {

void ProfileProgressionProfileSelector::Start() {
    if (ProfileProgression* dashboard = ProfileProgression::Singleton())
        _changed = dashboard->CurrentProfileChanged.Subscribe([this] { Refresh(); });
    // Fills the label at once instead of waiting for the first change of child.
    Refresh();
}

void ProfileProgressionProfileSelector::OnDestroy() {
    if (ProfileProgression* dashboard = ProfileProgression::Singleton())
        dashboard->CurrentProfileChanged.Unsubscribe(_changed);
}

void ProfileProgressionProfileSelector::Refresh() {
    ProfileProgression* dashboard = ProfileProgression::Singleton();
    const auto child = dashboard ? dashboard->CurrentProfile() : nullptr;
    // With no dashboard or no current child the label is emptied, so an old name does not stay.
    if (Text* label = nameLabel.get()) label->SetText(child ? child->Name : "");
}

void ProfileProgressionProfileSelector::NextProfile() {
    if (ProfileProgression* dashboard = ProfileProgression::Singleton())
        dashboard->SetCurrentProfileId(dashboard->currentProfileId() + 1);
}

void ProfileProgressionProfileSelector::PreviousProfile() {
    if (ProfileProgression* dashboard = ProfileProgression::Singleton())
        dashboard->SetCurrentProfileId(dashboard->currentProfileId() - 1);
}

} // namespace Quillane
