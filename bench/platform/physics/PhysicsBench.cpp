// Cost of the physics layer in a frame: a pile of dynamic balls settling on a ground box (step,
// transform sync, write-back and contact callbacks), and point queries among many static colliders
// (each query first syncs every collider with its Transform).
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ICollisionHandler2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Quillane {
namespace {

class ContactCounter : public Component, public ICollisionHandler2D {
public:
    void OnCollisionStay2D(const Collision2D& collision) override { contacts += collision.contactCount(); }
    int contacts = 0;
};

void Ground() {
    GameObject::Create("Ground").AddComponent<BoxCollider2D>().SetSize({40, 1});
}

void PileOfBalls(benchmark::State& state) {
    Engine engine;
    Ground();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& ball = GameObject::Create("Ball" + std::to_string(i));
        ball.transform().SetPosition({static_cast<float>(i % 20) - 10, 1.0f + static_cast<float>(i / 20)});
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetRadius(0.45f);
        ball.AddComponent<ContactCounter>();
    }
    for (int i = 0; i < 100; ++i)
        engine.Step(0.02); // let the pile settle into resting contacts
    for (auto _ : state)
        engine.Step(0.02);
    state.SetLabel("one physics step a frame");
}
BENCHMARK(PileOfBalls)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void OverlapPointAmongStatics(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& box = GameObject::Create("Box" + std::to_string(i));
        box.transform().SetPosition({static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20) * 1.5f});
        box.AddComponent<BoxCollider2D>();
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.OverlapPoint({x, 0}));
        x = x > 28 ? 0 : x + 0.7f;
    }
}
BENCHMARK(OverlapPointAmongStatics)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quillane

BENCHMARK_MAIN();
