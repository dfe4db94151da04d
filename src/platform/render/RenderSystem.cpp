/*
 * Draws a frame in passes over one sorted list of world renderers and one of screen layers.
 * Collect builds both lists afresh from the live objects, DrawCamera draws the world list through
 * one camera, and Guarded keeps one component's exception from ending the pass. RenderFrame runs
 * at the engine's Render stage and fills target textures before the screen; RenderToTarget does
 * the same work for a single camera on demand.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SortingGroup.h"

namespace Quillane {

namespace {

// Top of a chain of live systems, linked through _previous, so that destroying the newest brings
// back the one before it.
RenderSystem* current = nullptr;

// Keys compare from left to right. The depth is negated so that z = 5 sorts before z = 1, and the
// unique index settles ties, which makes the plain sort repeatable.
struct WorldEntry {
    Renderer* renderer;
    // (outer layer, outer order, group, own layer, own order, -z, creation index)
    std::tuple<int, int, int, int, int, float, int> key;
};

struct Collected {
    std::vector<WorldEntry> world;
    std::vector<ScreenLayer*> screen;
};

Collected Collect() {
    Collected found;
    std::vector<const SortingGroup*> groups;
    GameObject::VisitAll(false, [&](GameObject& object) {
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                const SortingGroup* group = renderer->GetComponentInParent<SortingGroup>();
                // A disabled group counts as no group, so its renderers sort by their own values.
                if (group != nullptr && !group->enabled()) group = nullptr;
                // Renderers without a group share -1 and so come before any group with the same
                // outer layer and order.
                int groupIndex = -1;
                if (group != nullptr) {
                    auto it = std::find(groups.begin(), groups.end(), group);
                    // The index is the group's position in order of discovery; for a new group,
                    // end() gives the place it is about to take.
                    groupIndex = static_cast<int>(it - groups.begin());
                    if (it == groups.end()) groups.push_back(group);
                }
                // Members borrow the group's layer and order, which keeps outsiders from sorting
                // between them. With a group at order 5 and members at 1 and 9, a lone renderer at
                // order 7 on the same layer comes after both.
                const Sortable& outer = group != nullptr ? static_cast<const Sortable&>(*group) : *renderer;
                const int index = static_cast<int>(found.world.size());
                found.world.push_back({renderer,
                                       {outer.sortingLayerValue(), outer.sortingOrder(), groupIndex,
                                        renderer->sortingLayerValue(), renderer->sortingOrder(),
                                        -renderer->transform().position().z, index}});
            } else if (auto* layer = dynamic_cast<ScreenLayer*>(component.get())) {
                found.screen.push_back(layer);
            }
        }
        return false;
    });
    std::sort(found.world.begin(), found.world.end(),
              [](const WorldEntry& a, const WorldEntry& b) { return a.key < b.key; });
    // Stable, so layers with equal order stay in the order they were visited.
    std::stable_sort(found.screen.begin(), found.screen.end(),
                     [](ScreenLayer* a, ScreenLayer* b) { return a->sortingOrder() < b->sortingOrder(); });
    return found;
}

// A drawing error shows in the log, not as a stopped game.
template <typename F> void Guarded(Component& component, F&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        Log::Error("Render: {} failed to draw: {}", component.gameObject().name(), e.what());
    }
}

// One camera on the current output: its background in its viewport, then the world renderers in
// its culling mask. Returns how many were drawn.
int DrawCamera(const Camera& camera, const std::vector<WorldEntry>& world, RenderContext& context) {
    IRenderer& renderer = context.renderer;
    const CameraView view = camera.View(renderer.outputWidth(), renderer.outputHeight());
    const bool wholeOutput = camera.rect() == Rect{0, 0, 1, 1};
    if (!wholeOutput) renderer.PushClip(view.pixelRect);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        Color background = camera.backgroundColor();
        if (!camera.targetTexture()) background.a = 1; // a target may keep transparency
        // Clear is kept for a camera that covers the whole output; a partial viewport fills just
        // its own rectangle and leaves what other cameras drew around it.
        if (wholeOutput)
            renderer.Clear(background);
        else
            renderer.FillRect(view.pixelRect, background);
    }
    int drawn = 0;
    for (const WorldEntry& entry : world) {
        const int layer = entry.renderer->gameObject().layer();
        // Layer 3 tests mask bit 8. Layers outside 0 to 31 have no bit, so the mask cannot hide
        // them, and the range check keeps the shift valid.
        if (layer >= 0 && layer < 32 && (camera.cullingMask() & (1u << layer)) == 0) continue;
        Guarded(*entry.renderer, [&] { entry.renderer->Draw(context, view); });
        ++drawn;
    }
    if (!wholeOutput) renderer.PopClip();
    return drawn;
}

} // namespace

RenderSystem::RenderSystem(Engine& engine, IRenderer& renderer, const std::filesystem::path& contentDir)
    : _engine(engine), _renderer(renderer), _fonts(contentDir), _text(_fonts), _previous(current) {
    RenderResources::RegisterLoaders();
    _hook = engine.stage(FrameStage::Render).Subscribe([this] { RenderFrame(); });
    current = this;
}

RenderSystem::~RenderSystem() {
    // The subscribed lambda holds this object's address, so it must be gone before the object is.
    _engine.stage(FrameStage::Render).Unsubscribe(_hook);
    if (current == this) current = _previous;
}

RenderSystem* RenderSystem::TryCurrent() {
    return current;
}

bool RenderSystem::RenderToTarget(const Camera& camera) {
    if (!camera.targetTexture()) {
        Log::Error("Render: camera {} has no target to draw into", camera.gameObject().name());
        return false;
    }
    const Collected collected = Collect();
    RenderContext context{_renderer, _text};
    _renderer.SetRenderTarget(camera.targetTexture());
    DrawCamera(camera, collected.world, context);
    for (ScreenLayer* layer : collected.screen)
        if (layer->targetCamera() == &camera) Guarded(*layer, [&] { layer->DrawScreen(context); });
    // An empty texture points the renderer back at the screen, so later drawing does not land in
    // the camera's target.
    _renderer.SetRenderTarget(Texture{});
    return true;
}

void RenderSystem::RenderFrame() {
    // Returns before BeginFrame, so a skipped frame leaves the renderer and the last draw count
    // untouched.
    if (!_drawing) return;
    _renderer.BeginFrame();
    const std::vector<Camera*> cameras = Camera::allCameras();
    const Collected collected = Collect();
    RenderContext context{_renderer, _text};
    _lastDrawCount = 0;
    // Cameras that draw into textures go first, so the screen can show those textures this frame.
    for (Camera* camera : cameras) {
        if (!camera->targetTexture()) continue;
        _renderer.SetRenderTarget(camera->targetTexture());
        _lastDrawCount += DrawCamera(*camera, collected.world, context);
        for (ScreenLayer* layer : collected.screen)
            if (layer->targetCamera() == camera) Guarded(*layer, [&] { layer->DrawScreen(context); });
    }
    _renderer.SetRenderTarget(Texture{});
    const bool screenCamera =
        std::any_of(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture(); });
    // With no camera on the screen, nothing else would wipe the last picture from under the screen
    // layers.
    if (!screenCamera) _renderer.Clear(Color::Black);
    for (Camera* camera : cameras)
        if (!camera->targetTexture()) _lastDrawCount += DrawCamera(*camera, collected.world, context);
    for (ScreenLayer* layer : collected.screen) {
        const Camera* target = layer->targetCamera();
        // Layers bound to a camera with a target belong in its texture, so they are left out here
        // even if that camera was not among those drawn this frame.
        if (target == nullptr || !target->targetTexture())
            Guarded(*layer, [&] { layer->DrawScreen(context); });
    }
}

} // namespace Quillane
