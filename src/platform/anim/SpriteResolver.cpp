/*
 * Returns sprites by value; when a resolver is set, its answer is final, even an empty one, and
 * Resources is not tried.
 */
#include "platform/anim/SpriteResolver.h"

#include <memory>

#include "platform/io/Resources.h"

namespace Quillane {

Sprite ResolveSprite(const SpriteResolver& resolver, std::string_view path) {
    if (resolver) return resolver(path);
    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
    return sprite ? *sprite : Sprite{};
}

} // namespace Quillane
