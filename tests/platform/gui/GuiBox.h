#pragma once

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

#include <string>

namespace Quillane {

// A new GUI object under parent with its anchors and pivot at the parent's bottom-left corner,
// placed at (x, y) with the given size: its world rectangle is easy to read.
inline RectTransform& MakeBox(RectTransform& parent, const std::string& name, Rect area) {
    auto& object = GameObject::CreateWithTransform<RectTransform>(name);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.width, area.height});
    rect.SetAnchoredPosition({area.x, area.y});
    return rect;
}

} // namespace Quillane
