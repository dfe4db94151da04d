/*
 * Places the tracing marker and tints its picture; a move takes x and y but keeps the marker's own
 * depth.
 */
#include "games/tracing/WritingLettersCursor.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void WritingLettersCursor::MoveTo(Vector3 world) {
    transform().SetPosition({world.x, world.y, transform().position().z});
}

void WritingLettersCursor::SetColor(Color color) {
    if (SpriteRenderer* image = _cursorImage.get()) image->SetColor(color);
}

} // namespace Quillane
