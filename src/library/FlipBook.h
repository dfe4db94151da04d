#pragma once

#include "library/PageCurl.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/Graphic.h"

#include <vector>

namespace Quillane {

class RectTransform;

// A book of sheets whose pages turn with a curl, by hand (a drag from a page's outer half, or a tap
// on it) or animated. Sheet s has its front on the right and its back on the left once turned; the
// current paper c shows the back of sheet c-1 on the left and the front of sheet c on the right.
//
// It is a Graphic on the top-most child of the book panel, covering it: the page containers are its
// siblings, copied from the left and right frames; while a page turns it hides the pages involved
// and draws them itself from their FlipBookPage pictures, with the fold's shadows.
class FlipBook : public Graphic,
                 public IPointerDownHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The rectangles where the left and right pages lie, in the book panel (this object's parent).
    void SetFrames(RectTransform& leftFrame, RectTransform& rightFrame);

    void ClearSheets();
    // Puts the two contents in new page containers named "Page" + 2s and "Page" + (2s + 1).
    void AddSheet(RectTransform& front, RectTransform& back);
    int sheetCount() const { return static_cast<int>(_sheets.size()); }
    RectTransform* Container(int sheet, bool front) const;
    // Whether that face lies in sight now.
    bool IsShown(int sheet, bool front) const;

    int currentPaper() const { return _currentPaper; }
    // Shows paper c at once (no event); clamped to 0..sheet count.
    void SetCurrentPaper(int paper);

    // Animated turns within [StartFlippingPaper, EndFlippingPaper]; false when out of range or a
    // turn is under way.
    bool FlipNext();
    bool FlipPrev();
    // The same turns at once, raising OnFlip.
    void Next();
    void Prev();
    bool isTurning() const { return _turning; }

    bool CanTurnNext() const { return EndFlippingPaper >= _currentPaper && _currentPaper < sheetCount(); }
    bool CanTurnPrev() const { return _currentPaper - 1 >= StartFlippingPaper && _currentPaper > 0; }

    int StartFlippingPaper = 0;
    int EndFlippingPaper = 0;
    float turnDuration = 0.7f; // seconds of an animated turn, and of a released page's fall
    Event<> OnFlip;            // after every turn that changed the paper

    void Draw(GuiPainter& painter) override;
    void
    OnPointerDown(PointerEventData& eventData) override; // takes the press, so clicks and drags come here
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    struct Sheet {
        Ref<RectTransform> front;
        Ref<RectTransform> back;
    };
    RectTransform& Panel() const;
    RectTransform& MakeContainer(const RectTransform& frame, const std::string& name, RectTransform& content,
                                 Vector2 pivot);
    PageCurl Curl() const;
    Rect FrameRect(const Ref<RectTransform>& frame) const;
    void StartTurn(PageCurl::Turn turn, bool animated);
    void EndTurn(bool turned);
    void UpdatePages();
    static void Show(RectTransform* container, bool shown);
    void DrawSpine(GuiPainter& painter);
    void DrawPolygon(GuiPainter& painter, const CurlPolygon& polygon, RectTransform* page, Color color);
    Vector2 LocalPointer(const PointerEventData& eventData);

    std::vector<Sheet> _sheets;
    Ref<RectTransform> _leftFrame;
    Ref<RectTransform> _rightFrame;
    int _currentPaper = 0;

    bool _turning = false;
    bool _dragging = false;
    PageCurl::Turn _turn = PageCurl::Turn::Next;
    Vector2 _corner;     // the lifted corner now (panel-local)
    Vector2 _releasedAt; // where it was let go or started from
    Vector2 _target;     // where it goes
    float _elapsed = 0;
    bool _animatedTurn = false; // along the arc (FlipNext/Prev), else straight to _target
};

} // namespace Quillane
