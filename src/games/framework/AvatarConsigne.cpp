/*
 * Finds the spoken instruction for the active scene and either plays it at once or ties it to taps
 * on the mascot. ChoiceFor maps the scene name's first three characters to a folder, a suffix and
 * an action; Start loads the clip and acts on that choice. Both routes end in PlayConsigne.
 */
#include "games/framework/AvatarConsigne.h"

#include "avatar/PlayerAvatar.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"

namespace Quillane {

AvatarConsigne::Choice AvatarConsigne::ChoiceFor(std::string_view sceneName) {
    const std::string_view key = sceneName.size() >= 3 ? sceneName.substr(0, 3) : std::string_view{};
    const std::string root = "GameSounds/Avatar/";
    if (key == "Dec") return {"", "_decodage", Action::None};
    // A scene named "Memory" resolves to "GameSounds/Avatar/Memory/consigne_memory".
    if (key == "Mem") return {root + "Memory/", "_memory", Action::ClickToRepeat};
    if (key == "Rea") return {root + "ReadAlone/", "_readalone", Action::ClickToRepeat};
    if (key == "Pri") return {root + "PrincipeAlphabétique/", "_principealphabetique", Action::ClickToRepeat};
    if (key == "Tra") return {root + "Transition/", "_transition", Action::PlayAtOnce};
    return {"", "_default", Action::None};
}

void AvatarConsigne::Start() {
    _choice = ChoiceFor(SceneManager::GetActiveScene().name());
    if (_choice.action == Action::None) return;
    _consigne = Resources::Load<AudioClip>(_choice.ClipPath());
    if (AudioSource* source = GetComponent<AudioSource>()) source->SetClip(_consigne);
    if (_choice.action == Action::PlayAtOnce) {
        PlayConsigne();
    } else if (PlayerAvatar* mascot = GetComponent<PlayerAvatar>()) {
        // The mascot holds this callback, so it captures a checked reference instead of a bare
        // this, which could dangle once the component is gone.
        Ref<AvatarConsigne> self(*this);
        mascot->SetClickAction([self] {
            if (self) self->PlayConsigne();
        });
    }
}

void AvatarConsigne::PlayConsigne() {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source || !_consigne) return;
    // Set again on each play, because the source may have been given another clip since Start.
    source->SetClip(_consigne);
    source->Play();
}

} // namespace Quillane
