/*
 * Drives simulated taps and drags through a headless platform and checks which world object
 * receives the pointer events. The pointer's screen position goes through the raycaster on the
 * main camera to the colliders, and the event system calls the handlers of the piece that was hit.
 * Those handlers write to the log inherited from the physics fixture, and dragging also moves the
 * piece.
 */
#include "PhysicsFixture.h"

#include "platform/gui/EventHandlers.h"
#include "platform/gui/EventSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

// Follows the pointer in the world while dragged, as the activities' draggable pieces do.
class WorldDraggable : public Component,
                       public IPointerDownHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Not owned. It must be set before the first pointer event, as Piece does.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { log->push_back(gameObject().name() + " down"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject().name() + " begin"); }
    // Puts the piece's centre right under the pointer, without keeping a grab offset, and leaves
    // its z alone so its depth order stays. It logs nothing, so a drag of many moves still gives
    // three lines.
    void OnDrag(PointerEventData& data) override {
        const Vector3 world = Camera::main()->ScreenToWorldPoint({data.position.x, data.position.y, 0});
        transform().SetPosition({world.x, world.y, transform().position().z});
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(gameObject().name() + " end"); }
};

// 1280 × 800 screen, main camera 10 units high at the origin: 80 pixels a unit, (640, 400) is (0, 0).
class RaycasterFixture : public PhysicsFixture {
public:
    // The base class has already built the engine that the platform needs. The tag is what lets
    // Camera::main() find this camera.
    RaycasterFixture() : platform(engine) {
        GameObject& cameraObject = Object("Main Camera", {0, 0, -10});
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.AddComponent<Camera>();
        cameraObject.AddComponent<PhysicsRaycaster>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // Passing nullopt leaves out the rigid body, so gravity cannot move a piece while the platform
    // runs frames.
    WorldDraggable& Piece(const std::string& name, Vector3 at) {
        auto& piece = Ball(name, at, 0.5f, std::nullopt).gameObject().AddComponent<WorldDraggable>();
        piece.log = &log;
        return piece;
    }

    // World (2, 1) becomes (640 + 160, 400 + 80) = (800, 480).
    static Vector2 Screen(Vector2 world) { return {640 + world.x * 80, 400 + world.y * 80}; }

    HeadlessPlatform platform;
};

TEST_F(RaycasterFixture, DragsAWorldObjectThroughTheEventSystem) {
    auto& pea = Piece("Pea", {2, 1});
    Piece("Other", {-4, 3});
    platform.Drag(Screen({2, 1}), Screen({-3, -2}), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"Pea down", "Pea begin", "Pea end"}));
    EXPECT_NEAR(pea.transform().position().x, -3, 0.01f);
    EXPECT_NEAR(pea.transform().position().y, -2, 0.01f);
    // Where it was dropped is where the world finds it now.
    EXPECT_EQ(world->OverlapPoint({-3, -2}), pea.GetComponent<Collider2D>());
}

TEST_F(RaycasterFixture, NothingUnderThePointerOrNoRaycaster) {
    Piece("Pea", {2, 1});
    platform.Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty());
    // The second tap is on the piece itself, so only the disabled raycaster can explain the empty
    // log.
    Camera::main()->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    platform.Tap(Screen({2, 1}));
    EXPECT_TRUE(log.empty());
}

struct TopCase {
    std::string name;
    std::optional<int> orderA; // a SpriteRenderer of that sorting order, or none
    std::optional<int> orderB;
    float zA;
    float zB;
    std::string pressed;
};

class TopMost : public RaycasterFixture, public testing::WithParamInterface<TopCase> {};

TEST_P(TopMost, TakesThePress) {
    const auto& c = GetParam();
    auto& a = Piece("A", {0, 0, c.zA});
    auto& b = Piece("B", {0.3f, 0, c.zB});
    if (c.orderA) a.gameObject().AddComponent<SpriteRenderer>().SetSortingOrder(*c.orderA);
    if (c.orderB) b.gameObject().AddComponent<SpriteRenderer>().SetSortingOrder(*c.orderB);
    // A is centred at x 0 and B at 0.3, both with radius 0.5, so x 0.15 lies inside both and
    // equally far from each centre.
    platform.Tap(Screen({0.15f, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{c.pressed + " down"}));
}

// Sorting order decides first, then the lower z, which is nearer the camera at -10, then the later
// made. A piece without a renderer beats order -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopMost,
    testing::Values(TopCase{"HigherOrder", 5, 2, 0, 0, "A"}, TopCase{"OrderBeatsDepth", 1, 2, -1, 0, "B"},
                    TopCase{"SameOrderNearerWins", 3, 3, 0, -1, "B"},
                    TopCase{"NoRenderersNearerWins", std::nullopt, std::nullopt, -2, 0, "A"},
                    TopCase{"AllEqualLaterMadeWins", std::nullopt, std::nullopt, 0, 0, "B"},
                    TopCase{"NegativeOrderBelowNone", -1, std::nullopt, 0, 0, "B"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillane
