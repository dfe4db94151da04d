#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "wire/ELevelType.h"

namespace Quillane {

class Animator;
class SkateEnterButton;
class SpriteRenderer;

// One house of the hub street: its picture, tinted while its entrance is locked, and the animator that
// makes it appear when a guest discovers it.
class SkateHouse : public Component {
public:
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_fallBody;
    Color m_lockedColor = Color::White;
    bool m_isLevelType = false;
    ELevelType m_levelType = ELevelType::COUNT;
    bool isHiddenAtStart = false;

    void SetLocked(bool locked);
    // The entrance at its door, if it has one.
    SkateEnterButton* Door() const;
    void PlayAppear();
};

} // namespace Quillane
