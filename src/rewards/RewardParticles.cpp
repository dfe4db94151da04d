/*
 * Simulates and draws short-lived particles on the canvas. Emit adds particles with random
 * direction, speed and spin, Update moves and ages them and drops the expired ones, and Draw turns
 * the survivors into a single triangle list. Positions stay in the rectangle's local space until
 * Draw converts them, so particles follow the rectangle if it moves.
 */
#include "rewards/RewardParticles.h"

#include "platform/core/Time.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillane {

void RewardParticles::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vector2 centre = rectTransform().rect().center();
    for (int i = 0; i < count; ++i) {
        // Half the spread lies on either side of straight up: a spread of 60 gives 60 to 120
        // degrees, while 360 covers the full circle.
        const float direction = Mathf::Deg2Rad * (90.0f + (unit(_random) - 0.5f) * spread);
        const float speed = minSpeed + (maxSpeed - minSpeed) * unit(_random);
        Particle particle;
        particle.position = centre;
        particle.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        particle.angle = unit(_random) * 360.0f;
        particle.spin = (unit(_random) * 2.0f - 1.0f) * maxSpin;
        // The counter carries on from one Emit to the next, so with three colours a burst of 5
        // ends on the second and the next burst starts on the third. The empty test also keeps the
        // modulo from dividing by zero.
        particle.color = colors.empty() ? Color::White : colors[_nextColor++ % colors.size()];
        _particles.push_back(particle);
    }
}

void RewardParticles::Update() {
    Graphic::Update();
    const float dt = Time::deltaTime();
    for (Particle& particle : _particles) {
        // Velocity changes before position, so the new speed already counts in this frame's
        // movement.
        particle.velocity.y -= gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.angle += particle.spin * dt;
        particle.age += dt;
    }
    // Runs after ageing, so a particle that reached its lifetime in this frame is not drawn again.
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= lifetime; });
}

void RewardParticles::Draw(GuiPainter& painter) {
    if (_particles.empty()) return;
    RectTransform& space = rectTransform();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    const Color tint = drawColor();
    for (const Particle& particle : _particles) {
        const float life = std::clamp(particle.age / lifetime, 0.0f, 1.0f);
        Color color = particle.color * tint;
        // The square keeps particles bright for longer: halfway through life 75% of the opacity is
        // left, and at the end none.
        color.a *= painter.alpha() * (1.0f - life * life); // fades out towards its end
        if (color.a <= 0) continue;
        // A confetto is a small card twice as long as wide; a sparkle a four-pointed diamond that shrinks.
        const float half = size * 0.5f * (shape == Shape::Sparkle ? 1.0f - 0.5f * life : 1.0f);
        // Corners go round the outline in order, which the two triangles below rely on. With size
        // 18 a new sparkle is 18 high and 10.8 wide, and it ends at half that.
        const std::array<Vector2, 4> corners =
            shape == Shape::Confetti
                ? std::array<Vector2, 4>{{{-half, -half * 0.5f},
                                          {half, -half * 0.5f},
                                          {half, half * 0.5f},
                                          {-half, half * 0.5f}}}
                : std::array<Vector2, 4>{{{0, -half}, {half * 0.6f, 0}, {0, half}, {-half * 0.6f, 0}}};
        const float radians = particle.angle * Mathf::Deg2Rad;
        const float c = std::cos(radians), s = std::sin(radians);
        // Indices count from this particle's first vertex, not from its place in _particles,
        // because fully faded ones are skipped and add no vertices.
        const int first = static_cast<int>(vertices.size());
        for (Vector2 corner : corners) {
            const Vector2 local =
                particle.position + Vector2{corner.x * c - corner.y * s, corner.x * s + corner.y * c};
            vertices.push_back({painter.ToScreen(space.LocalToWorld(local)), color, {}});
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2 fill the quad.
        for (int index : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + index);
    }
    if (!indices.empty()) painter.renderer().DrawGeometry(nullptr, vertices, indices);
}

} // namespace Quillane
