#pragma once

#include "platform/core/Math.h"
#include "platform/gui/Graphic.h"

#include <random>
#include <vector>

namespace Quillane {

// Particles drawn on the overlay's canvas, above everything the world draws: sparkles round a star
// that lights, round the cheering avatar, the gift's confetti. Each flies out from the centre of its
// rectangle, falls, spins and fades out; all are drawn in one batch of coloured triangles.
class RewardParticles : public Graphic {
public:
    enum class Shape { Sparkle, Confetti };

    Shape shape = Shape::Sparkle;
    std::vector<Color> colors{Color::White}; // each particle takes one, in turn
    float minSpeed = 250;                    // canvas units per second
    float maxSpeed = 500;
    float spread = 360;    // degrees around straight up
    float gravity = 900;   // canvas units per second², downwards
    float lifetime = 0.8f; // seconds
    float size = 18;       // canvas units
    float maxSpin = 360;   // degrees per second, either way

    void Emit(int count);
    void Clear() { _particles.clear(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    bool Raycast(Vector2) override { return false; }
    void Draw(GuiPainter& painter) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vector2 position; // local units from the rectangle's centre
        Vector2 velocity;
        float angle = 0;
        float spin = 0;
        float age = 0;
        Color color;
    };

    std::vector<Particle> _particles;
    std::mt19937 _random{20240611};
    std::size_t _nextColor = 0;
};

} // namespace Quillane
