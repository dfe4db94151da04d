/*
 * Provides the steps scene builders share: adding children and sprites, fitting text and reading
 * layout colours.
 */
#include "games/framework/SceneParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/gui/RichText.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace Quillane {

GameObject& Child(const char* name, Transform& parent, Vector3 local) {
    GameObject& object = GameObject::Create(name, parent.gameObject().scene());
    object.transform().SetParent(&parent, false);
    // Set after parenting, so the position is measured from the parent.
    object.transform().SetLocalPosition(local);
    return object;
}

SpriteRenderer& AddSprite(GameObject& object, Sprite sprite, int order) {
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

float FittedTextSize(std::string_view text, float size, float fullSizeLetters) {
    // At least 1, so an empty text does not divide by zero.
    const float letters = static_cast<float>(std::max<std::size_t>(1, CharacterCount(text)));
    // With size 2 and 4 full-size letters, 8 characters give 2 * 0.5 = 1, while 3 characters stay
    // at 2.
    return size * std::min(1.0f, fullSizeLetters / letters);
}

Color LayoutColor(std::string_view text) {
    if (std::optional<Color> color = RichText::ParseColor(text)) return *color;
    Log::Error("Layout colour \"{}\" unreadable: white is used", text);
    return Color::White;
}

} // namespace Quillane
