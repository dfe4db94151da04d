#pragma once

#include "platform/core/Ref.h"
#include "platform/render/CameraView.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <vector>

namespace Quillane {

class LineRenderer;

// The page's strokes kept in one picture of the output's size: a frame copies it once and draws as lines
// only what is not settled yet (the point under the finger), however long and many the strokes are.
// Settled points are drawn into the picture at the next frame, in the order they were kept, so a later
// stroke lies above the earlier ones as when each is drawn on its own. When the view changes (another
// output size) the picture is drawn again from every kept point.
class PaintStrokeCache : public Renderer {
public:
    // The stroke's points up to `last` are drawn by the picture from now on; the stroke is kept by
    // reference, to draw it again.
    void Keep(LineRenderer& stroke, int last);
    // Forgets every stroke: the picture is empty again.
    void Clear();

    const Texture& picture() const { return _picture; }

    void Draw(RenderContext& context, const CameraView& view) override;

private:
    struct Kept {
        Ref<LineRenderer> stroke;
        int last = -1;  // the last point the picture must show
        int drawn = -1; // the last point drawn into it so far
    };

    bool Prepare(IRenderer& renderer, const CameraView& view);
    bool DrawKept(RenderContext& context, const CameraView& view);
    void CopyPicture(IRenderer& renderer) const;
    void AddToBounds(const LineRenderer& stroke, const CameraView& view, int first, int last);

    std::vector<Kept> _kept;
    Texture _picture;
    CameraView _view;      // what the picture was drawn with
    bool _cleared = false; // the picture was cleared since it was made or emptied
    bool _refused = false; // the renderer could not draw into a picture: strokes are drawn as lines
    Rect _bounds;          // the picture's pixels that hold strokes (empty: none)
};

} // namespace Quillane
