/*
 * Records the tap, then asks for the burrow's scene; BuildActions subscribes OnTap to the burrow
 * button's click.
 */
#include "hub/GoToTerrierButton.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "app/SceneLoader.h"

namespace Quillane {

void GoToTerrierButton::OnTap() {
    Analytics::Instance().TrackEvent("hub.burrow.click");
    SceneLoader::LoadScene(SceneLabel::Terrier, false);
}

} // namespace Quillane
