/*
 * Swaps the sprite of the renderer on its own object between day and night, and does nothing if
 * there is no renderer.
 */
#include "hub/DayNightSprite.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void DayNightSprite::SetNight(bool isNight) {
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(isNight ? night : day);
}

} // namespace Quillane
