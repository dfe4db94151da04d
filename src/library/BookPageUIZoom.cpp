/*
 * Builds a bordered, masked window over a page render and, on request, sizes and places it on one
 * word. Show moves two things in opposite directions: the rim goes to the word's centre and the
 * page copy inside goes back by the same amount, so scaling the rim enlarges the word in place.
 * Create must come first, since it makes the copy that the other steps use, and it leaves the
 * magnifier hidden until Show.
 */
#include "library/BookPageUIZoom.h"

#include "app/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

namespace {

constexpr float FRAME = 3; // the magnifier's rim, in page units before the zoom

RectTransform& Child(Transform& parent, const std::string& name) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent.gameObject().scene());
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    return rect;
}

} // namespace

BookPageUIZoom& BookPageUIZoom::Create(RectTransform& pageRender) {
    RectTransform& rim = Child(pageRender, "Magnifier");
    auto& zoom = rim.gameObject().AddComponent<BookPageUIZoom>();
    Image& rimImage = rim.gameObject().AddComponent<Image>();
    rimImage.SetColor(Palette::Sun);
    rimImage.SetRaycastTarget(false);
    RectTransform& window = Child(rim, "Window");
    window.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is relative to the rim, so the window is 6 units
    // smaller each way and 3 units of rim stay visible on every side.
    window.SetSizeDelta({-2 * FRAME, -2 * FRAME});
    window.gameObject().AddComponent<Image>().SetRaycastTarget(false);
    window.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    RectTransform& copy = Child(window, "ZoomRender");
    auto& render = copy.gameObject().AddComponent<RawImage>();
    render.SetRaycastTarget(false);
    zoom.zoomRender = render;
    zoom._window = window;
    rim.gameObject().SetActive(false);
    return zoom;
}

void BookPageUIZoom::FollowPageSize(Vector2 size) {
    // An unchanged size returns early, so calling this every frame costs only a comparison.
    if (!zoomRender || (size.x == currentSize.x && size.y == currentSize.y)) return;
    currentSize = size;
    zoomRender->rectTransform().SetSizeDelta(size);
}

void BookPageUIZoom::Show(const Texture& page, Rect rect) {
    auto& rim = static_cast<RectTransform&>(transform());
    const RectTransform* render = rim.parentRect();
    if (!render || !zoomRender) return;
    const Vector2 size = render->rect().size();
    FollowPageSize(size);
    zoomRender->SetTexture(page);
    // The word's centre, from the render's centre, y up.
    const Vector2 centre{rect.x + rect.width / 2 - size.x / 2, size.y / 2 - (rect.y + rect.height / 2)};
    // The position below counts from the page's centre only with these anchors. On an 800 by 1000
    // page, a word at x 100, y 200, sized 80 by 20, gets the centre (-260, 290).
    rim.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rim.SetPivot({0.5f, 0.5f});
    rim.SetAnchoredPosition(centre);
    // The added frame cancels the window's inset, so the window is exactly as large as the word
    // before the zoom. A rect with negative height still gives a positive size.
    rim.SetSizeDelta({rect.width + 2 * FRAME, std::abs(rect.height) + 2 * FRAME});
    rim.SetLocalScale({zoom, zoom, 1});
    // The copy is placed so the word under the window is the word on the page.
    RectTransform& copy = zoomRender->rectTransform();
    copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy.SetPivot({0.5f, 0.5f});
    copy.SetAnchoredPosition({-centre.x, -centre.y});
    rim.SetAsLastSibling();
    gameObject().SetActive(true);
}

void BookPageUIZoom::Hide() {
    gameObject().SetActive(false);
}

bool BookPageUIZoom::shown() const {
    return gameObject().activeSelf();
}

} // namespace Quillane
