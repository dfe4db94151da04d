/*
 * Keeps its sparkles by value, each with its own renderer, velocity and countdown of life, and
 * leaves their look, speed and lifetime as public settings.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace Quillane {

class SpriteRenderer;

// Little sparkles thrown out of the pod, one towards each pea as it appears.
class PeaParticles : public Component {
public:
    struct Particle {
        Ref<SpriteRenderer> renderer;
        Vector3 velocity;
        float startLifetime = 0;
        float remainingLifetime = 0;
        // A fresh Particle has no time left, so it counts as dead until remainingLifetime is given
        // a positive value.
        bool alive() const { return remainingLifetime > 0; }
    };

    Sprite sprite;
    float lifetime = 0.7f;
    float speed = 2.5f;
    float size = 0.35f;
    Color color = Color::White;
    int sortingOrder = 150;

    void Emit(int count);
    std::vector<Particle*> AliveParticles();
    int aliveCount() const;

protected:
    void Update() override;

private:
    std::vector<Particle> _particles;
};

} // namespace Quillane
