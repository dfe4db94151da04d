#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "wire/ELevelType.h"

#include <cstdint>

namespace Quillane {

class FadeAnimation;

// The fade from the level menu into the chosen level: shown with the level, it fades in, and when its
// fade ends the level session starts that level.
class LevelMenuFade : public Component {
public:
    static LevelMenuFade* Instance() { return s_instance.get(); }

    Ref<FadeAnimation> fade;
    ELevelType m_levelType = ELevelType::Hangman;
    std::int32_t m_levelId = 0;

    void Show(ELevelType type, std::int32_t id);
    // The end of the fade: the level starts.
    void End();

protected:
    void Awake() override;

private:
    static inline Ref<LevelMenuFade> s_instance;
    bool _shown = false;
};

} // namespace Quillane
