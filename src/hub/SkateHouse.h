#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "wire/ELevelType.h"

#include <vector>

namespace Quillane {

class Animator;
class DayNightSprite;
class SkateEnterButton;
class SpriteRenderer;

// One house of the hub street: its picture, tinted while its entrance is locked, by day or by night
// with the street in front of it, and the animator that makes it appear when a guest discovers it.
class SkateHouse : public Component {
public:
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_fallBody;
    Color m_lockedColor = Color::White;
    bool m_isLevelType = false;
    ELevelType m_levelType = ELevelType::COUNT;
    bool isHiddenAtStart = false;
    // The house and its stretch of street, by day or by night.
    std::vector<Ref<DayNightSprite>> m_dayNight;

    void SetLocked(bool locked);
    void SetNight(bool night);
    // The entrance at its door, if it has one.
    SkateEnterButton* Door() const;
    void PlayAppear();

private:
    bool _night = false;
};

} // namespace Quillane
