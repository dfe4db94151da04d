#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenLayer.h"

#include <vector>

namespace Quillane {

class GameObject;
class IRenderer;
class RectTransform;
class Transform;

// The root of a screen-space GUI tree, drawn over the world. Its rectangle covers the screen in
// canvas units: with ScaleWithScreenSize one canvas unit is screen / reference resolution, matched on
// the width (0), the height (1) or between, or expanded: the smaller of the two ratios, so the whole
// reference rectangle is on any screen's shape (4:3 to 19.5:9) and the extra goes to the longer side.
// The render pass draws root canvases after the world in sortingOrder (then scene order), the
// highest on top; a canvas inside another draws as part of it. A canvas given a camera that draws
// into a texture (a video card) covers that texture instead of the screen and takes no pointer.
class Canvas : public ScreenLayer {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    int sortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    ScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = Mathf::Clamp01(match); }
    // Used as is with ConstantPixelSize.
    void SetScaleFactor(float factor) { _constantScale = factor; }
    float scaleFactor() const;

    Camera* targetCamera() const override { return _targetCamera.get(); }
    void SetTargetCamera(Camera* camera) { _targetCamera = camera; }

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;

    // Fits the root to the screen and runs the layout groups and size fitters below. Done on waking
    // and before each draw and raycast; a scene builder that reads sizes before then calls it.
    void UpdateLayout();
    void Draw(IRenderer& renderer);
    // The top-most object under a screen point whose graphic catches rays, or null.
    GameObject* Raycast(Vector2 screenPoint);

    // The active root canvases, bottom first, in the order the render pass draws them.
    static std::vector<Canvas*> RootCanvases();
    void DrawScreen(RenderContext& context) override;

protected:
    void Awake() override;

private:
    // Pixel size of what the canvas covers: its camera's target, else the screen.
    Vector2 OutputSize() const;

    Ref<Camera> _targetCamera;
    int _sortingOrder = 0;
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1280, 800};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.5f;
    float _constantScale = 1;
};

} // namespace Quillane
