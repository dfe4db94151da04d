/*
 * Switches scenes behind a loading screen. LoadScene stores the target in static fields, because
 * the component that reads them does not exist yet, and adds the loading scene over the current
 * one. There Start empties the bar, shows the profile's avatar and starts LoadTarget, which loads
 * the target in the background and holds its activation until the rest is ready.
 */
#include "app/Loading.h"

#include "app/AccountState.h"
#include "app/AvatarsList.h"
#include "app/ContentPicture.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace Quillane {

void Loading::LoadScene(std::string_view sceneName) {
    // Read before the loading scene is added, while the scene being left is still the active one.
    PreviousScene = SceneManager::GetActiveScene().buildIndex();
    IsRunning = true;
    sceneToLoad = std::string(sceneName);
    SceneManager::LoadScene(SceneLabel::Loading, LoadSceneMode::Additive);
}

std::optional<std::size_t> Loading::AvatarIconIndex(std::optional<int> skin, std::size_t avatarCount) {
    if (avatarCount == 0) return std::nullopt;
    // Negative values are raised to 0 before the unsigned cast, which would otherwise turn -1 into
    // a huge index and pick the last avatar. With 10 avatars, skin 12 gives 9 and no skin gives 0.
    const int index = std::max(skin.value_or(0), 0);
    return std::min(static_cast<std::size_t>(index), avatarCount - 1);
}

void Loading::Start() {
    if (progress) {
        // Only x changes, so the bar keeps its height.
        Vector3 scale = progress->localScale();
        scale.x = 0.0f;
        progress->SetLocalScale(scale);
    }
    ShowAvatar();
    StartTask(LoadTarget());
}

void Loading::ShowAvatar() {
    if (!m_avatar || !m_avatarsList) return;
    const auto index =
        AvatarIconIndex(AccountState::Get().CurrentProfileSkin(), m_avatarsList->avatars.size());
    if (!index) return;
    const std::string& icon = m_avatarsList->avatars[*index].menuIcon;
    // Layout units become pixels, so an SVG is rasterized sharply: 280 units at density 2 give 560
    // pixels.
    const Vector2 size = m_avatar->rectTransform().size();
    if (Texture picture = LoadContentPicture(icon, static_cast<int>(size.x * ShellUi::PixelDensity()),
                                             static_cast<int>(size.y * ShellUi::PixelDensity())))
        m_avatar->SetSprite(std::move(picture));
}

Task Loading::LoadTarget() {
    auto operation = SceneManager::LoadSceneAsync(sceneToLoad, LoadSceneMode::Single);
    // Must be off before the wait, or the target could replace this screen as soon as it is
    // loaded.
    operation->allowSceneActivation = false;
    // The bar shows the progress up to the point where only the activation is left.
    while (operation->progress() < 0.9f) {
        if (progress) {
            Vector3 scale = progress->localScale();
            scale.x = operation->progress();
            progress->SetLocalScale(scale);
        }
        // Yields for a frame between readings, so the bar can be redrawn.
        co_await WaitFrames{1};
    }
    operation->allowSceneActivation = true;
    IsRunning = false;
}

} // namespace Quillane
