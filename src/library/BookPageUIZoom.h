#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class RawImage;
class RectTransform;
class Texture;

// The magnifier of a page: a framed, clipped window over the word being spoken, showing a copy of the
// page scaled by `zoom` so the word reads larger where it stands.
class BookPageUIZoom : public Component {
public:
    // Builds it (hidden) over a page's render.
    static BookPageUIZoom& Create(RectTransform& pageRender);

    // Shows the page's texture through a window on rect: device pixels of the page render, from its
    // top-left corner, y down.
    void Show(const Texture& page, Rect rect);
    void Hide();
    bool shown() const;
    // The inner copy takes the page render's size (called every frame).
    void FollowPageSize(Vector2 size);

    float zoom = 1.5f;
    Vector2 currentSize;
    Ref<RawImage> zoomRender;

private:
    Ref<RectTransform> _window;
};

} // namespace Quillane
