#include "menus/HomeButton.h"

#include "app/Analytics.h"
#include "app/Loading.h"
#include "app/SceneLabel.h"
#include "games/framework/LocallyLoadedLevels.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuButton.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "progression/LevelData.h"
#include "wire/ELevelType.h"

#include <array>
#include <string>

namespace Quillane {

namespace {

// The level menu's way back goes to the scene recorded when it was opened, when that is a place a
// child can return to: never a level (its session is over), an account page or a scene on top.
bool IsPlaceToReturnTo(const std::string& scene) {
    using S = SceneLabel;
    static constexpr std::array<std::string_view, 9> notPlaces = {
        S::Splash,      S::Home,     S::Welcome,       S::Loading,      S::LevelMenu,
        S::OverlayMenu, S::LevelEnd, S::LibraryReader, S::ReadAloneTuto};
    if (scene.empty()) return false;
    for (std::string_view name : notPlaces)
        if (scene == name) return false;
    for (int type = 0; type < static_cast<int>(ELevelType::COUNT); ++type)
        if (scene == LevelData::GetSceneName(static_cast<ELevelType>(type))) return false;
    return true;
}

} // namespace

void HomeButton::Start() {
    ListenToOwnButton(*this);
}

void HomeButton::OnClick() {
    Analytics::Instance().TrackEvent("overlayMenu.home.click");
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Close();
    LocallyLoadedLevels::ResetData();
    if (SceneManager::GetActiveScene().name() == SceneLabel::LevelMenu) {
        const std::string previous = SceneManager::GetSceneNameByBuildIndex(Loading::PreviousScene);
        if (IsPlaceToReturnTo(previous)) {
            SceneManager::LoadScene(Loading::PreviousScene);
            return;
        }
    }
    SceneManager::LoadScene(SceneLabel::Skate);
}

} // namespace Quillane
