#pragma once

#include <functional>
#include <string_view>

#include "platform/render/Sprite.h"

namespace Quillane {

// Finds the sprite a clip or a skeleton names by resource path (tests give their own pictures).
using SpriteResolver = std::function<Sprite(std::string_view path)>;

// Through the resolver, or Resources when there is none; an empty sprite when nothing is found.
Sprite ResolveSprite(const SpriteResolver& resolver, std::string_view path);

} // namespace Quillane
