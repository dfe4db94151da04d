// Frame time of the engine headless (SDL software renderer, offscreen) at 1280 x 800: an empty scene
// and a busy one. Each reports the median and 99th percentile of its frames in milliseconds.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

using namespace Quillane;

namespace {

// Swings around where it started (and turns, when asked), a little differently for each object.
class Mover : public Component {
public:
    Mover(float phase, bool turn) : _phase(phase), _turn(turn) {}

protected:
    void Start() override { _origin = transform().position(); }
    void Update() override {
        const float t = static_cast<float>(Time::time()) + _phase;
        transform().SetPosition(_origin + Vector3{std::sin(t) * 0.5f, std::cos(t * 1.3f) * 0.5f, 0});
        if (_turn) transform().SetLocalRotation(t * 20);
    }

private:
    float _phase;
    bool _turn;
    Vector3 _origin;
};

Texture Disc(Color colour) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' "
        "r='30' fill='rgb(" +
        std::to_string(int(colour.r * 255)) + "," + std::to_string(int(colour.g * 255)) + "," +
        std::to_string(int(colour.b * 255)) + ")' stroke='white' stroke-width='3'/></svg>";
    return Texture::FromSvgData(svg, 64, 64);
}

void Camera(Color background) {
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<Quillane::Camera>().SetBackgroundColor(background);
}

// Times each frame (update, render and present) and reports the percentiles.
void TimeFrames(benchmark::State& state, HeadlessPlatform& platform) {
    platform.RunFrames(10); // warm the caches (uploads, text)
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform.Step();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    auto percentile = [&](double p) {
        return frames[std::min(frames.size() - 1, std::size_t(p * frames.size()))];
    };
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = frames.back();
}

void BM_EmptySceneFrame(benchmark::State& state) {
    Engine engine;
    HeadlessPlatform platform(engine);
    Camera(Color{0.9f, 0.95f, 1, 1});
    TimeFrames(state, platform);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_BusySceneFrame(benchmark::State& state) {
    Engine engine;
    HeadlessPlatform platform(engine);
    Camera(Color{0.9f, 0.95f, 1, 1});
    const std::vector<Texture> textures{Disc(Color::Red), Disc(Color::Green), Disc(Color::Blue),
                                        Disc(Color{1, 0.6f, 0, 1})};
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(-8, 8), y(-5, 5), size(0.2f, 0.6f);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& object = GameObject::Create("sprite");
        object.transform().SetPosition({x(random), y(random), 0});
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Create(textures[i % textures.size()], 64 / size(random)));
        sprite.SetSortingOrder(i % 7);
        object.AddComponent<Mover>(static_cast<float>(i), state.range(1) != 0);
    }
    // A few world labels, as activities have.
    for (int i = 0; i < 20; ++i) {
        TextMesh& text = GameObject::Create("label").AddComponent<TextMesh>();
        text.transform().SetPosition({x(random), y(random), 0});
        text.SetText("élève");
        text.SetSortingOrder(10);
    }
    TimeFrames(state, platform);
    state.counters["drawn"] = platform.renderSystem().lastDrawCount();
}
// Sprites moving (upright: blits), or moving and turning (textured triangles, much slower in
// SDL's software renderer).
BENCHMARK(BM_BusySceneFrame)
    ->ArgNames({"sprites", "turning"})
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({1000, 1})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// A label seen for the first time: shaping, rasterizing and composing one line.
void BM_TextFirstRender(benchmark::State& state) {
    FontLibrary fonts;
    TextRenderer text(fonts, 4);
    TextStyle style;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Render("Où est le hérisson ? " + std::to_string(n++), style));
}
BENCHMARK(BM_TextFirstRender)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
