/*
 * Shows or hides the event background for a level and fits the level's picture to the decoration's
 * rectangle.
 */
#include "games/paint/PaintFrontCanvasBackground.h"

#include "games/framework/SceneArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/PaintData.h"

#include <algorithm>

namespace Quillane {

void PaintFrontCanvasBackground::Setup(const PaintData* level) {
    ChristmasBackground& christmas = _christmasBackground;
    const bool show = level && level->IsChristmas();
    if (GameObject* background = christmas._background.get()) background->SetActive(show);
    SpriteRenderer* image = christmas._image.get();
    if (!show || !image || !_art || level->_background.empty()) return;
    // The offset counts twice, once a side: 17 with an offset of 2 leaves 13. The floor of 0.1
    // keeps the width positive.
    const float width = std::max(0.1f, christmas._decorationWidth - 2 * level->_offset);
    Sprite picture = _art->Get(level->_background, width);
    // The picture fills the narrowed rectangle, whatever its own proportions.
    const float height = picture.rect.height / picture.pixelsPerUnit;
    image->SetSprite(std::move(picture));
    // Only y is stretched, as the width was already requested: a picture 5 high in a rectangle of
    // 10 gets 2.
    const float stretch = height > 0 ? christmas._decorationHeight / height : 1;
    image->transform().SetLocalScale({1, stretch, 1});
}

} // namespace Quillane
