/*
 * Keeps a book as a row of sheets and turns them by click, drag or call. _currentPaper counts the
 * sheets already turned, so the open spread is the back of the sheet before it and the front of
 * the sheet at it. StartTurn hides the moving sheet's containers, Update or OnDrag moves _corner,
 * Draw paints the curl from it, and EndTurn settles the new spread and fires OnFlip. SetFrames
 * must come before any sheet is added, because the containers and the curl take their geometry
 * from the two frames.
 */
#include "library/FlipBook.h"

#include "library/FlipBookPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/Image.h"
#include "platform/gui/Mask.h"
#include "platform/gui/PointerEventData.h"
#include "platform/gui/RectTransform.h"
#include "ui/Ease.h"

#include <algorithm>

namespace Quillane {

namespace {

const Color PAPER{1, 1, 1, 1};
const Color SHADOW{0.12f, 0.1f, 0.18f, 1};
const Color BACK_SIDE{0.95f, 0.94f, 0.92f, 1}; // the underside of a lifted page catches less light
constexpr float CAST_SHADOW = 10;              // how far the lifted page's shadow falls, in units

// Triangles that share corner 0, which covers a convex polygon: four corners give 0, 1, 2 and 0,
// 2, 3. Fewer than three corners give no triangle.
std::vector<int> Fan(std::size_t corners) {
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < corners; ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    return indices;
}

} // namespace

RectTransform& FlipBook::Panel() const {
    return *rectTransform().parentRect();
}

void FlipBook::SetFrames(RectTransform& leftFrame, RectTransform& rightFrame) {
    _leftFrame = leftFrame;
    _rightFrame = rightFrame;
}

// Destroying a container takes the page content parented to it along. The turn flags are reset
// too, since a running turn would refer to a sheet that no longer exists.
void FlipBook::ClearSheets() {
    for (const Sheet& sheet : _sheets)
        for (const Ref<RectTransform>& page : {sheet.front, sheet.back})
            if (page) GameObject::Destroy(page->gameObject());
    _sheets.clear();
    _currentPaper = 0;
    _turning = _dragging = false;
}

// Copies the frame's whole layout so the page lies exactly over it, then stretches the content to
// fill the container. The CanvasGroup added here is the one that Show and IsShown work through.
RectTransform& FlipBook::MakeContainer(const RectTransform& frame, const std::string& name,
                                       RectTransform& content, Vector2 pivot) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &gameObject().scene());
    auto& container = static_cast<RectTransform&>(object.transform());
    container.SetParent(&Panel(), false);
    container.SetAnchors(frame.anchorMin(), frame.anchorMax());
    container.SetPivot(frame.pivot());
    container.SetSizeDelta(frame.sizeDelta());
    container.SetAnchoredPosition(frame.anchoredPosition());
    container.SetLocalScale(frame.localScale());
    object.AddComponent<Image>().SetColor(PAPER);
    object.AddComponent<Mask>();
    object.AddComponent<CanvasGroup>();
    content.SetParent(&container, false);
    content.SetAnchors({0, 0}, {1, 1});
    content.SetPivot(pivot);
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    return container;
}

void FlipBook::AddSheet(RectTransform& front, RectTransform& back) {
    const int before = sheetCount();
    Sheet sheet;
    // Pages are numbered in reading order: the third sheet gets Page4 and Page5. Each content's
    // pivot is on its spine edge, the left for a front and the right for a back.
    sheet.front = MakeContainer(*_rightFrame, "Page" + std::to_string(2 * before), front, {0, 0.5f});
    sheet.back = MakeContainer(*_leftFrame, "Page" + std::to_string(2 * before + 1), back, {1, 0.5f});
    _sheets.push_back(sheet);
    rectTransform().SetAsLastSibling(); // the curl draws over the pages
    UpdatePages();
}

// An index outside the book gives null, which Draw relies on when no page lies beneath the turning
// one.
RectTransform* FlipBook::Container(int sheet, bool front) const {
    if (sheet < 0 || sheet >= sheetCount()) return nullptr;
    const Sheet& s = _sheets[static_cast<std::size_t>(sheet)];
    return (front ? s.front : s.back).get();
}

void FlipBook::SetCurrentPaper(int paper) {
    // The count itself is a valid value: with 5 sheets, paper 5 means all are turned and only the
    // last back shows.
    _currentPaper = std::clamp(paper, 0, sheetCount());
    // A turn in progress is dropped here without OnFlip.
    _turning = _dragging = false;
    UpdatePages();
}

// Pages out of sight stay active (their loading goes on) but draw nothing and catch nothing.
void FlipBook::Show(RectTransform* container, bool shown) {
    if (!container) return;
    if (auto* group = container->gameObject().GetComponent<CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
    }
}

bool FlipBook::IsShown(int sheet, bool front) const {
    const RectTransform* container = Container(sheet, front);
    const auto* group = container ? container->gameObject().GetComponent<CanvasGroup>() : nullptr;
    return group && group->alpha() > 0;
}

void FlipBook::UpdatePages() {
    for (int s = 0; s < sheetCount(); ++s) {
        // At paper 2, the front of sheet 2 shows on the right and the back of sheet 1 on the left.
        // At paper 0 no back matches, so the left side is empty.
        bool frontShown = s == _currentPaper, backShown = s == _currentPaper - 1;
        // A turn forward lifts the sheet at _currentPaper, a turn back the one before it. Both its
        // sides are hidden, otherwise the flat page would show along with the curl.
        if (_turning) {
            // The turning sheet and the one it uncovers are drawn by the curl.
            const int turning = _turn == PageCurl::Turn::Next ? _currentPaper : _currentPaper - 1;
            if (s == turning) frontShown = backShown = false;
        }
        Show(Container(s, true), frontShown);
        Show(Container(s, false), backShown);
    }
}

Rect FlipBook::FrameRect(const Ref<RectTransform>& frame) const {
    const auto corners = frame->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so these two points are enough for the rectangle. They are
    // converted to this graphic's own space, where the pointer and the curl are also measured.
    const Vector2 a = rectTransform().WorldToLocal(corners[0]), b = rectTransform().WorldToLocal(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Built afresh at each use, so the curl follows the frames when the layout changes.
PageCurl FlipBook::Curl() const {
    return PageCurl(FrameRect(_leftFrame), FrameRect(_rightFrame));
}

bool FlipBook::FlipNext() {
    if (_turning || !CanTurnNext()) return false;
    StartTurn(PageCurl::Turn::Next, true);
    return true;
}

bool FlipBook::FlipPrev() {
    if (_turning || !CanTurnPrev()) return false;
    StartTurn(PageCurl::Turn::Previous, true);
    return true;
}

// Changes the page at once, without the curl that FlipNext plays, and still fires OnFlip.
void FlipBook::Next() {
    if (!CanTurnNext()) return;
    SetCurrentPaper(_currentPaper + 1);
    OnFlip.Invoke();
}

void FlipBook::Prev() {
    if (!CanTurnPrev()) return;
    SetCurrentPaper(_currentPaper - 1);
    OnFlip.Invoke();
}

void FlipBook::StartTurn(PageCurl::Turn turn, bool animated) {
    const PageCurl curl = Curl();
    _turning = true;
    _turn = turn;
    _animatedTurn = animated;
    _elapsed = 0;
    _corner = _releasedAt = curl.RestCorner(turn);
    _target = curl.LandingCorner(turn);
    // This comes after _turning and _turn are set, because UpdatePages reads them to pick the
    // sheet to hide.
    UpdatePages();
}

void FlipBook::EndTurn(bool turned) {
    _turning = _dragging = false;
    if (turned) _currentPaper += _turn == PageCurl::Turn::Next ? 1 : -1;
    UpdatePages();
    // Listeners are called last, so they find the new paper number and the pages already in place.
    // A sheet that falls back fires nothing.
    if (turned) OnFlip.Invoke();
}

void FlipBook::Update() {
    Graphic::Update();
    // During a drag the pointer sets the corner, and the clock stands still until release.
    if (!_turning || _dragging) return;
    _elapsed += Time::deltaTime();
    // Progress stops at 1, and a duration of zero or less ends the turn in this frame. With a
    // duration of 0.8 s, 0.2 s gives t = 0.25, which the easing turns into 0.125 of the way.
    const float t = turnDuration > 0 ? std::min(1.0f, _elapsed / turnDuration) : 1.0f;
    const PageCurl curl = Curl();
    if (_animatedTurn)
        _corner = curl.CornerAt(_turn, EaseInOutQuad(t));
    else
        _corner = curl.Constrain(_turn, _releasedAt + (_target - _releasedAt) * EaseInOutQuad(t));
    // The target is the landing corner unless a dragged page was let go before the spine, so this
    // comparison tells a finished turn from a page laid back.
    if (t >= 1) EndTurn(_target == curl.LandingCorner(_turn));
}

Vector2 FlipBook::LocalPointer(const PointerEventData& eventData) {
    return rectTransform().WorldToLocal(eventData.position);
}

void FlipBook::OnPointerDown(PointerEventData&) {
}

void FlipBook::OnPointerClick(PointerEventData& eventData) {
    // A release that ends a drag must not also count as a click and turn a page.
    if (_turning || eventData.dragging) return;
    const Vector2 at = LocalPointer(eventData);
    if (FrameRect(_rightFrame).Contains(at))
        FlipNext();
    else if (FrameRect(_leftFrame).Contains(at))
        FlipPrev();
}

void FlipBook::OnBeginDrag(PointerEventData& eventData) {
    if (_turning) return;
    // The place of the press decides which page is taken, as the pointer may have moved on before
    // the drag is reported.
    const Vector2 from = rectTransform().WorldToLocal(eventData.pressPosition);
    const Rect right = FrameRect(_rightFrame), left = FrameRect(_leftFrame);
    // A page is taken from its outer half.
    if (right.Contains(from) && from.x > right.center().x && CanTurnNext())
        StartTurn(PageCurl::Turn::Next, false);
    else if (left.Contains(from) && from.x < left.center().x && CanTurnPrev())
        StartTurn(PageCurl::Turn::Previous, false);
    else
        return;
    _dragging = true;
    // Puts the corner under the pointer at once, without waiting for the next movement.
    OnDrag(eventData);
}

void FlipBook::OnDrag(PointerEventData& eventData) {
    // _dragging is set only for an accepted drag, so one that began elsewhere, or whose turn was
    // cancelled since, has no effect.
    if (!_dragging) return;
    _corner = Curl().Constrain(_turn, LocalPointer(eventData));
}

void FlipBook::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    // _turning stays set, so from the next frame Update carries the corner from here to its
    // target.
    _dragging = false;
    const PageCurl curl = Curl();
    const float spine = FrameRect(_rightFrame).xMin();
    // Let go past the spine, the page falls over; before it, back where it lay.
    const bool over = _turn == PageCurl::Turn::Next ? _corner.x < spine : _corner.x > spine;
    _releasedAt = _corner;
    _target = over ? curl.LandingCorner(_turn) : curl.RestCorner(_turn);
    _animatedTurn = false;
    // The clock restarts at release, so the rest of the way takes the full turnDuration however
    // far the page was dragged.
    _elapsed = 0;
}

void FlipBook::DrawPolygon(GuiPainter& painter, const CurlPolygon& polygon, RectTransform* page,
                           Color color) {
    if (polygon.empty()) return;
    const FlipBookPage* content =
        page ? page->gameObject().GetComponentInChildren<FlipBookPage>(true) : nullptr;
    // A page without a picture, perhaps still loading, is drawn as plain paper in the same shape.
    const Texture* picture = content && content->picture() ? &content->picture() : nullptr;
    painter.DrawTriangles(rectTransform(), polygon.points, polygon.uv, Fan(polygon.points.size()), picture,
                          picture ? color : color * PAPER);
}

void FlipBook::DrawSpine(GuiPainter& painter) {
    // The fold of the open book: a shade on either side of the spine, fading onto the pages.
    const Rect right = FrameRect(_rightFrame);
    // The shade covers 6 percent of a page's width on each side: 30 units for a page 500 wide.
    const float spine = right.xMin(), width = right.width * 0.06f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 corners[4] = {{spine, right.yMin()},
                                    {spine + side * width, right.yMin()},
                                    {spine + side * width, right.yMax()},
                                    {spine, right.yMax()}};
        // Corners 0 and 3 lie on the spine and carry the shade; the other two are clear, and
        // blending between them makes the fade.
        const float alphas[4] = {0.22f, 0, 0, 0.22f};
        std::vector<Vertex> vertices;
        for (int i = 0; i < 4; ++i)
            vertices.push_back({painter.ToScreen(rectTransform().LocalToWorld(corners[i])),
                                Color{SHADOW.r, SHADOW.g, SHADOW.b, alphas[i] * painter.alpha()},
                                {}});
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        painter.renderer().DrawGeometry(nullptr, vertices, indices);
    }
}

void FlipBook::Draw(GuiPainter& painter) {
    // A closed book, at its first or last position, shows a single page and so has no fold to
    // shade.
    if (sheetCount() > 0 && _currentPaper > 0 && _currentPaper < sheetCount()) DrawSpine(painter);
    if (!_turning) return;
    const PageCurl::Shape shape = Curl().Compute(_turn, _corner);
    const bool next = _turn == PageCurl::Turn::Next;
    const int turning = next ? _currentPaper : _currentPaper - 1;
    // At paper 2, a turn forward has sheet 2's front lying, its back lifted and sheet 3's front
    // beneath. A turn back has sheet 1's back lying, its front lifted and sheet 0's back beneath.
    RectTransform* lying = Container(turning, next);
    RectTransform* lifted = Container(turning, !next);
    RectTransform* beneath = next ? Container(_currentPaper + 1, true) : Container(_currentPaper - 2, false);
    // Drawing runs from bottom to top: the page beneath, the flat part, the shadows, the lifted
    // part and its fold shade. Another order would paint a page over what should cover it.
    if (beneath) DrawPolygon(painter, shape.beneath, beneath, drawColor());
    DrawPolygon(painter, shape.flat, lying, drawColor());
    // Shadows: one colour, opacity per corner.
    const auto drawShade = [&](const CurlPolygon& shade) {
        if (shade.empty()) return;
        std::vector<Vertex> vertices;
        for (std::size_t i = 0; i < shade.points.size(); ++i)
            vertices.push_back({painter.ToScreen(rectTransform().LocalToWorld(shade.points[i])),
                                Color{SHADOW.r, SHADOW.g, SHADOW.b, shade.alpha[i] * painter.alpha()},
                                {}});
        const std::vector<int> indices = Fan(vertices.size());
        painter.renderer().DrawGeometry(nullptr, vertices, indices);
    };
    // With no page beneath there is nothing for this shadow to fall on, so it is left out.
    if (beneath) drawShade(shape.shadow);
    // The lifted part casts a soft shadow on the page it passes over.
    const Vector2 rest = Curl().RestCorner(_turn);
    // Near the resting corner the distance is almost zero, and dividing by it would give no usable
    // direction.
    if (shape.lifted.points.size() >= 3 && Vector2::Distance(rest, _corner) > 1) {
        CurlPolygon cast = shape.lifted;
        // A step of fixed length in the direction of the pull: a corner moved by (-400, 300) is
        // 500 away, so the shadow shifts by (-8, 6).
        const Vector2 away = (_corner - rest) / Vector2::Distance(rest, _corner) * CAST_SHADOW;
        for (std::size_t i = 0; i < cast.points.size(); ++i) {
            cast.points[i] += away;
            // Indexing alpha by point relies on the lifted polygon having one alpha entry for each
            // point.
            cast.alpha[i] = 0.16f;
        }
        drawShade(cast);
    }
    DrawPolygon(painter, shape.lifted, lifted, drawColor() * BACK_SIDE);
    drawShade(shape.foldShade);
}

} // namespace Quillane
