#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Quillane {

// One live particle; scripts may read and change them (GetParticles / SetParticles).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 1;
    float startSize = 0.2f;
    Color startColor = Color::White;
};

enum class ParticleSimulationSpace { Local, World };

// Sparkles, confetti, puffs: particles emitted from a circle around the transform, moving in
// straight lines under gravity, fading and shrinking to their end values over their lifetime.
// Simulated in Update with the scaled frame time; drawn as the sprite (a soft disc by default).
class ParticleSystem : public Renderer {
public:
    // Main settings.
    float duration = 5;  // seconds of one emission cycle
    bool looping = true; // cycles again after duration
    bool playOnAwake = true;
    float startLifetime = 1; // seconds
    float startSpeed = 2;    // units per second, away from the centre
    float startSize = 0.2f;  // units
    Color startColor = Color::White;
    float gravityModifier = 0; // times 9.81 units per second², downwards
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    // Emission: particles per second while emitting, times the multiplier.
    float rateOverTime = 10;
    float rateOverTimeMultiplier = 1;
    // Shape: particles start within this radius of the centre.
    float shapeRadius = 0;
    // Over the lifetime: colour and size multipliers reached at the end.
    Color endColor = Color{1, 1, 1, 0};
    float endSizeMultiplier = 1;
    // What each particle shows; empty: a soft white disc.
    Sprite sprite;

    void Play();
    // Stops emitting; the particles alive finish their lives unless clear is asked.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits count particles now (whether playing or not), up to maxParticles.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first count of these (those with no life left are dropped).
    void SetParticles(const std::vector<Particle>& particles, int count);
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    // Advances the system by dt seconds (Update calls it with the frame time).
    void Simulate(float dt);
    void Draw(RenderContext& context, const CameraView& view) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> _particles;
    std::mt19937 _random{20240611};
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
};

} // namespace Quillane
