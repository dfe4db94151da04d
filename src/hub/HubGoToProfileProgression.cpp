/*
 * Opens the parental gate on a tap and loads the progress dashboard if the gate closes with
 * success. _gateClosed holds the subscription between the tap and the answer.
 */
#include "hub/HubGoToProfileProgression.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "screens/ParentalGate.h"

namespace Quillane {

void HubGoToProfileProgression::OnTap() {
    Analytics::Instance().TrackEvent("Skate.progress.click");
    ParentalGate* gate = ParentalGate::Singleton();
    if (!gate) return;
    gate->Closed.Unsubscribe(_gateClosed); // a second tap while the gate shows asks once
    // Subscribes before opening, so the answer cannot come before there is a handler for it.
    _gateClosed = gate->Closed.Subscribe([this](bool success) { OnGateClosed(success); });
    gate->Open(GATE_LINE);
}

void HubGoToProfileProgression::OnGateClosed(bool success) {
    if (ParentalGate* gate = ParentalGate::Singleton()) gate->Closed.Unsubscribe(_gateClosed);
    _gateClosed = 0;
    // On failure the child simply stays in the hub.
    if (success) SceneLoader::LoadScene(SceneLabel::ProfileProgression, false);
}

void HubGoToProfileProgression::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    if (ParentalGate* gate = ParentalGate::Singleton()) gate->Closed.Unsubscribe(_gateClosed);
}

} // namespace Quillane
