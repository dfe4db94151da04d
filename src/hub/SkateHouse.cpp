/*
 * Sets how one house looks, locked, by night or appearing, and skips any picture or animator that
 * is not set.
 */
#include "hub/SkateHouse.h"

#include "hub/DayNightSprite.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/SkateEnterButton.h"

namespace Quillane {

void SkateHouse::SetLocked(bool locked) {
    if (SpriteRenderer* body = m_fallBody.get()) body->SetColor(locked ? m_lockedColor : Color::White);
}

void SkateHouse::SetNight(bool night) {
    // _night starts false, so SetNight(false) on a new house returns here; its pictures are told
    // only when the state changes.
    if (night == _night) return;
    _night = night;
    for (const auto& picture : m_dayNight)
        if (DayNightSprite* dayNight = picture.get()) dayNight->SetNight(night);
}

SkateEnterButton* SkateHouse::Door() const {
    return gameObject().GetComponentInChildren<SkateEnterButton>();
}

void SkateHouse::PlayAppear() {
    if (Animator* animator = m_animator.get()) animator->SetTrigger("appear");
}

} // namespace Quillane
