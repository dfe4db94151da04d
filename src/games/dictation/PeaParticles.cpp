/*
 * Keeps a pool of sparkles that fly outwards and fade. Emit revives a dead particle or adds one,
 * Update moves and ages the living ones, and a spent one has its object switched off but kept for
 * the next Emit. AliveParticles lets another component reposition them between updates.
 */
#include "games/dictation/PeaParticles.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/Random.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

void PeaParticles::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        auto spare =
            std::find_if(_particles.begin(), _particles.end(), [](const Particle& p) { return !p.alive(); });
        // A dead slot whose renderer is gone is not reused; a new one is added instead.
        if (spare == _particles.end() || !spare->renderer) {
            GameObject& object = GameObject::Create("Sparkle", gameObject().scene());
            object.transform().SetParent(&transform(), false);
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.SetSprite(sprite);
            renderer.SetSortingOrder(sortingOrder);
            _particles.push_back({Ref<SpriteRenderer>(renderer)});
            // Taken again because push_back can invalidate the iterator found above.
            spare = _particles.end() - 1;
        }
        const float direction = Random::Range(0.0f, 2 * 3.14159265f);
        spare->velocity = Vector3{std::cos(direction), std::sin(direction), 0} * speed;
        spare->startLifetime = spare->remainingLifetime = lifetime;
        SpriteRenderer& renderer = *spare->renderer;
        renderer.gameObject().SetActive(true);
        renderer.SetColor(color);
        renderer.transform().SetPosition(transform().position());
        // Scales the sprite to the wanted width: size 0.5 with a sprite 2 wide gives 0.25. Without
        // a sprite, size itself is the scale.
        const float pixels = sprite ? sprite.size().x : 1.0f;
        const float scale = pixels > 0 ? size / pixels : size;
        renderer.transform().SetLocalScale({scale, scale, 1});
    }
}

std::vector<PeaParticles::Particle*> PeaParticles::AliveParticles() {
    std::vector<Particle*> alive;
    // The pointers lead into the pool itself, so use them at once and do not keep them across an
    // Emit.
    for (auto& particle : _particles)
        if (particle.alive() && particle.renderer) alive.push_back(&particle);
    return alive;
}

int PeaParticles::aliveCount() const {
    return static_cast<int>(
        std::count_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.alive(); }));
}

void PeaParticles::Update() {
    const float dt = Time::deltaTime();
    for (auto& particle : _particles) {
        SpriteRenderer* renderer = particle.renderer.get();
        if (!particle.alive() || !renderer) continue;
        particle.remainingLifetime -= dt;
        if (particle.remainingLifetime <= 0) {
            renderer->gameObject().SetActive(false);
            continue;
        }
        renderer->transform().SetPosition(renderer->transform().position() + particle.velocity * dt);
        // Starts from the base colour each frame, so the fade does not compound: at half its
        // lifetime a sparkle has half the base alpha.
        Color faded = color;
        faded.a *= particle.remainingLifetime / particle.startLifetime;
        renderer->SetColor(faded);
    }
}

} // namespace Quillane
