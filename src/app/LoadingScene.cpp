/*
 * Lays out the loading screen on one canvas: an opaque backdrop, an avatar, a progress bar and a
 * caption. The Loading component on that canvas gets the fill's rectangle, the avatar image and
 * the avatar list, and drives them from then on.
 */
#include "app/LoadingScene.h"

#include "app/AvatarsList.h"
#include "app/Loading.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/Scene.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"

namespace Quillane {

void BuildLoadingScene(Scene& scene) {
    // On top of everything, and catching the pointer so nothing below reacts while loading.
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "LoadingCanvas", 1000);
    ShellUi::CreateFill(canvas, "Backdrop").gameObject().AddComponent<Image>().SetColor(Palette::Cream);

    // Created without a picture; Loading sets the sprite if it finds one.
    auto& avatar =
        ShellUi::CreateRect(canvas, "Avatar", {0, 70}, {280, 280}).gameObject().AddComponent<Image>();
    avatar.SetPreserveAspect(true);
    avatar.SetRaycastTarget(false);

    RectTransform& bar = ShellUi::CreateRect(canvas, "ProgressBar", {0, -170}, {640, 64});
    ShellUi::CreatePicture(bar, "Track", "UI/Loading/progress_track", {}, {640, 64}).SetPreserveAspect(false);
    Image& fill = ShellUi::CreatePicture(bar, "Fill", "UI/Loading/progress_fill", {}, {640, 64});
    // Lets the picture stretch with its rectangle instead of keeping its own proportions.
    fill.SetPreserveAspect(false);
    auto& fillRect = static_cast<RectTransform&>(fill.transform());
    // Grows from the left edge as its x scale goes from 0 to the progress.
    fillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The pivot sits on the anchored left edge, so scaling leaves that edge in place: an x scale
    // of 0.5 shows 320 of the 640 units. A centred pivot would grow the fill both ways.
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetAnchoredPosition({0, 0});
    ShellUi::CreatePicture(bar, "Frame", "UI/Loading/progress_frame", {}, {640, 64}).SetPreserveAspect(false);

    ShellUi::CreateLabel(canvas, "Caption", "Un instant, on prépare la suite…", 34, Palette::Night, {0, -250},
                         {900, 60});

    auto& loading = canvas.gameObject().AddComponent<Loading>();
    loading.progress = fillRect;
    loading.m_avatar = avatar;
    // If no list is loaded, Loading skips the avatar and still loads the target.
    loading.m_avatarsList = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
}

} // namespace Quillane
