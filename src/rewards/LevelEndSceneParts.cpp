/*
 * Small helpers shared by the builders of the reward overlay: placing a rect, loading a picture at
 * the right resolution and reading colours. RewardPicture builds on RewardTexture and takes the
 * size from the rect, so a rect needs its final size before it gets a picture.
 */
#include "rewards/LevelEndSceneParts.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

RectTransform& RewardRect(Transform& parent, const char* name, Vector2 position, Vector2 size) {
    return ShellUi::CreateRect(parent, name, position, size);
}

Texture RewardTexture(const std::string& path, Vector2 size) {
    // Canvas units become pixels: at a density of 1.5, a picture of 150 by 150 is loaded at 225 by
    // 225. Fractions are cut off.
    const Vector2 pixels = size * ShellUi::PixelDensity();
    return LoadContentPicture(path, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

Image& RewardPicture(RectTransform& rect, const std::string& path) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetSprite(RewardTexture(path, rect.size()));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (!image.sprite()) image.SetColor(Color::Clear); // a missing picture leaves a gap, not a white block
    return image;
}

std::vector<Color> LayoutColors(const std::vector<std::string>& texts) {
    // Keeps the order and any repeats; an empty list gives no colours.
    std::vector<Color> colors;
    for (const std::string& text : texts)
        colors.push_back(LayoutColor(text));
    return colors;
}

} // namespace Quillane
