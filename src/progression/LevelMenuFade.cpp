/*
 * Holds the chosen level while the screen fades, then passes it to the level session. Awake
 * registers the instance and subscribes to the end of the fade before hiding the object, which
 * Show makes active again.
 */
#include "progression/LevelMenuFade.h"

#include "platform/core/GameObject.h"
#include "progression/LevelSession.h"
#include "ui/FadeAnimation.h"

namespace Quillane {

void LevelMenuFade::Awake() {
    s_instance = Ref<LevelMenuFade>(*this);
    if (FadeAnimation* animation = fade.get())
        animation->OnFadeInFinished.Subscribe([this](std::string_view, FadeAnimation&) { End(); });
    gameObject().SetActive(false);
}

void LevelMenuFade::Show(ELevelType type, std::int32_t id) {
    if (_shown) return; // one level a menu: a second card chosen during the fade does nothing
    _shown = true;
    m_levelType = type;
    m_levelId = id;
    gameObject().SetActive(true);
    // Without an animation no finish event would come, so End is called directly and the level
    // still starts.
    if (FadeAnimation* animation = fade.get())
        animation->FadeIn();
    else
        End();
}

void LevelMenuFade::End() {
    if (LevelSession* session = LevelSession::Instance()) session->StartSession(m_levelType, m_levelId);
}

} // namespace Quillane
