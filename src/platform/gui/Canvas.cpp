/*
 * Lays out, draws and hit-tests a GUI tree from its root canvas. UpdateLayout fits the root to the
 * output and rebuilds the layout; Draw and Raycast both call it first, so they work on the same
 * geometry. DrawBranch then walks the tree from back to front and HitBranch from front to back, so
 * the order of one must stay the reverse of the other.
 */
#include "platform/gui/Canvas.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

void DrawBranch(Transform& node, GuiPainter& painter) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    float alpha = painter.alpha();
    // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores its
    // parents gives its own 0.5.
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        painter.SetAlpha((group->ignoreParentGroups() ? 1 : alpha) * group->alpha());
    auto* mask = object.GetComponent<Mask>();
    bool clips = mask && mask->enabled() && dynamic_cast<RectTransform*>(&node);
    // Graphics need a rectangle: on an object with a plain Transform they are left out.
    bool hasRect = dynamic_cast<RectTransform*>(&node) != nullptr;
    if (painter.alpha() > 0) {
        for (auto* graphic : object.GetComponents<Graphic>())
            if (hasRect && graphic->enabled() && !(clips && !mask->showMaskGraphic())) graphic->Draw(painter);
        // Pushed after the object's own graphics, so the mask clips its children only. The pop
        // below must stay paired with it.
        if (clips) painter.PushClip(static_cast<RectTransform&>(node));
        for (int i = 0; i < node.childCount(); ++i)
            DrawBranch(node.GetChild(i), painter);
        if (clips) painter.PopClip();
    }
    // Restored so that the next sibling starts from the parent's alpha, not this branch's.
    painter.SetAlpha(alpha);
}

// Front to back: children after their parent, later siblings over earlier ones.
GameObject* HitBranch(Transform& node, Vector2 point) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    // A group that lets rays through takes its whole branch out of the search, children included.
    if (auto* group = object.GetComponent<CanvasGroup>();
        group && group->enabled() && !group->blocksRaycasts())
        return nullptr;
    auto* mask = object.GetComponent<Mask>();
    auto* area = dynamic_cast<RectTransform*>(&node);
    // Children are clipped to the mask when drawn, so a point outside it must not hit them either.
    // Without a mask, children may be hit beyond their parent's rectangle.
    if (mask && mask->enabled() && area && !area->ContainsWorldPoint(point)) return nullptr;
    for (int i = node.childCount() - 1; i >= 0; --i)
        if (auto* hit = HitBranch(node.GetChild(i), point)) return hit;
    if (!area) return nullptr;
    auto graphics = object.GetComponents<Graphic>();
    // Graphics on one object are drawn in component order, so the last one is on top and is asked
    // first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->enabled() && (*it)->raycastTarget() && (*it)->Raycast(point)) return &object;
    return nullptr;
}

} // namespace

Vector2 Canvas::OutputSize() const {
    const Camera* camera = _targetCamera.get();
    // A camera without a target texture leaves the canvas covering the screen.
    if (camera != nullptr && camera->targetTexture())
        return {float(camera->targetTexture().width()), float(camera->targetTexture().height())};
    return {float(Screen::width()), float(Screen::height())};
}

float Canvas::scaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _constantScale;
    // Guards the divisions below against an empty reference size.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const Vector2 output = OutputSize();
    const float byWidth = output.x / _referenceResolution.x;
    const float byHeight = output.y / _referenceResolution.y;
    if (_screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    // Matching on a log scale treats doubling and halving the screen alike.
    return std::exp2(Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), _match));
}

RectTransform& Canvas::rectTransform() const {
    // The cast is unchecked: the object must have been created with a RectTransform.
    return static_cast<RectTransform&>(transform());
}

bool Canvas::isRootCanvas() const {
    auto* parent = transform().parent();
    // The search starts at the parent, so that the canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) {
        Log::Error("Canvas on '{}' needs a RectTransform (GameObject::CreateWithTransform<RectTransform>)",
                   name());
        return;
    }
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    auto* root = dynamic_cast<RectTransform*>(&transform());
    if (!root) return;
    // A nested canvas keeps the rectangle it was given and only has its layout rebuilt.
    if (isRootCanvas()) {
        float scale = scaleFactor();
        // SetScaleFactor accepts zero and negative values, and the size below is divided by the
        // scale.
        if (scale <= 0) scale = 1;
        const Vector2 screen = OutputSize();
        // Set only what changed: each change lays the whole tree out again.
        if (root->localScale() != Vector3{scale, scale, 1}) root->SetLocalScale({scale, scale, 1});
        if (root->localRotation() != 0) root->SetLocalRotation(0);
        if (root->anchorMin() != Vector2::zero || root->anchorMax() != Vector2::zero)
            root->SetAnchors(Vector2::zero, Vector2::zero);
        if (root->pivot() != Vector2{0.5f, 0.5f}) root->SetPivot({0.5f, 0.5f});
        // Size is in canvas units, position in pixels: a 2560 x 1600 output at scale 2 gives a
        // size of 1280 x 800 centred at (1280, 800).
        if (root->sizeDelta() != screen / scale) root->SetSizeDelta(screen / scale);
        if (root->anchoredPosition() != screen / 2) root->SetAnchoredPosition(screen / 2);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void Canvas::Draw(IRenderer& renderer) {
    if (!dynamic_cast<RectTransform*>(&transform())) return;
    UpdateLayout();
    GuiPainter painter(renderer, float(renderer.outputHeight()));
    DrawBranch(transform(), painter);
}

GameObject* Canvas::Raycast(Vector2 screenPoint) {
    if (!dynamic_cast<RectTransform*>(&transform())) return nullptr;
    // Screen points have no meaning on a canvas that covers a texture.
    if (const Camera* camera = _targetCamera.get(); camera != nullptr && camera->targetTexture())
        return nullptr;
    UpdateLayout();
    return HitBranch(transform(), screenPoint);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    GameObject::VisitAll(false, [&](GameObject& object) {
        for (auto* canvas : object.GetComponents<Canvas>())
            if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
        return false;
    });
    // Stable, so canvases with equal sortingOrder keep the order in which they were visited.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void Canvas::DrawScreen(RenderContext& context) {
    // A canvas inside another is drawn by the outer one.
    if (isRootCanvas()) Draw(context.renderer);
}

} // namespace Quillane
