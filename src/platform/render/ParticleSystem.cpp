/*
 * Moves, ages, emits and draws a pool of particles held in one vector. Each Update passes the
 * frame time to Simulate, which first advances and removes old particles, then turns the emission
 * rate into whole particles and hands them to Emit. Draw changes nothing in the pool: it works out
 * size and colour from how much of its life each particle has used.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"

namespace Quillane {

namespace {

// A white disc with a soft edge, made once.
const Sprite& SoftDisc() {
    static const Sprite disc = [] {
        constexpr int size = 32;
        std::vector<std::uint8_t> pixels;
        pixels.reserve(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
                // Fully opaque up to two thirds of the radius, then a linear fall to zero at the
                // rim: d = 0.8 gives 0.6. The corners, where d is above 1, clamp to zero.
                const float alpha = std::clamp((1 - d) * 3, 0.0f, 1.0f);
                pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
            }
        return Sprite::Create(Texture::FromPixels(size, size, std::move(pixels)), size);
    }();
    return disc;
}

} // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    if (!_playing) _cycleTime = 0;
    _playing = true;
    _emitting = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitting = false;
    // Drops the unpaid fraction of a particle, so a later Play starts its count from nothing.
    _emitDebt = 0;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    // Local particles are stored relative to the transform and follow it when drawn; world ones
    // keep the place where they were born.
    const Vector3 centre =
        simulationSpace == ParticleSimulationSpace::World ? transform().position() : Vector3{};
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        const float angle = unit(_random) * 2 * std::numbers::pi_v<float>;
        const Vector3 direction{std::cos(angle), std::sin(angle), 0};
        Particle p;
        // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands at
        // half the radius, which encloses a quarter of the area.
        p.position = centre + direction * (shapeRadius * std::sqrt(unit(_random)));
        p.velocity = direction * startSpeed;
        // Draw divides by this lifetime, so it must stay above zero.
        p.startLifetime = std::max(startLifetime, 1e-3f);
        p.remainingLifetime = p.startLifetime;
        p.startSize = startSize;
        p.startColor = startColor;
        _particles.push_back(p);
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = _particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    count = std::clamp(count, 0, static_cast<int>(particles.size()));
    _particles.assign(particles.begin(), particles.begin() + count);
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : _particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    // Removing the dead before emitting frees their room under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (!isEmitting()) return;
    _cycleTime += dt;
    if (_cycleTime > duration && !looping) {
        _emitting = false;
        _playing = !_particles.empty();
        return;
    }
    // Carries the fraction between frames: 10 per second at 0.016 s adds 0.16, so the seventh
    // frame reaches 1.12, emits one and keeps 0.12.
    _emitDebt += rateOverTime * rateOverTimeMultiplier * dt;
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= due;
    Emit(due);
}

void ParticleSystem::Draw(RenderContext& context, const CameraView& view) {
    if (_particles.empty()) return;
    const Sprite& picture = sprite ? sprite : SoftDisc();
    const Rect uv = picture.uv();
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    for (const Particle& p : _particles) {
        const float age = 1 - p.remainingLifetime / p.startLifetime;
        const float half = p.startSize * Mathf::Lerp(1, endSizeMultiplier, age) / 2;
        const Vector3 at = local ? transform().LocalToWorld(p.position) : p.position;
        const Vector2 centre = view.ToPixels(at);
        const float r = half * view.pixelsPerUnit;
        const Color colour = p.startColor * Color::Lerp(Color::White, endColor, age);
        Quad quad = Quad::FromRect(Rect{centre.x - r, centre.y - r, 2 * r, 2 * r});
        quad.uv = uv;
        context.renderer.DrawTexture(picture.texture, quad, colour);
    }
}

} // namespace Quillane
