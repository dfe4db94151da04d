/*
 * Builds what DrawLine draws with: a container for the stroke lines, the cache that draws their
 * settled points, and the sparkles that follow the finger. DrawLine is added last and receives
 * references to the three.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/paint/DrawLine.h"
#include "games/paint/PaintLayout.h"
#include "games/paint/PaintSceneParts.h"
#include "games/paint/PaintSortingOrders.h"
#include "games/paint/PaintStrokeCache.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Quillane {

DrawLine& BuildPage(Scene& scene, SceneArt& art, const PaintPageLayout& layout) {
    GameObject& page = GameObject::Create("Page", scene);
    GameObject& strokes = Child("PaintContainer", page.transform());
    PaintStrokeCache& cache = Child("StrokeCache", page.transform()).AddComponent<PaintStrokeCache>();
    cache.SetSortingOrder(PaintSortingOrders::StrokeCache);

    GameObject& sparkleObject = GameObject::Create("Sparkles", scene);
    // DrawLine moves the sparkles in x and y and keeps this z, so the -1 holds for the whole
    // drawing.
    sparkleObject.transform().SetLocalPosition({0, 0, -1});
    ParticleSystem& sparkles = sparkleObject.AddComponent<ParticleSystem>();
    // DrawLine starts the sparkles while a brush draws and stops them when the finger lifts; it
    // also sets their colour and size, which is why neither is set here.
    sparkles.playOnAwake = false;
    sparkles.sprite = art.Get(layout.sparkle, 0.3f);
    sparkles.startSpeed = layout.sparkleSpeed;
    sparkles.startLifetime = layout.sparkleLifetime;
    sparkles.rateOverTime = layout.sparkleRate;
    sparkles.SetSortingOrder(PaintSortingOrders::Sparkles);

    DrawLine& drawing = page.AddComponent<DrawLine>();
    drawing._paintContainer = strokes.transform();
    drawing._strokeCache = cache;
    drawing._particulSystem = sparkles;
    return drawing;
}

} // namespace Quillane
