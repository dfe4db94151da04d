/*
 * Picks an instruction clip from the active scene's name and loads it when the component starts.
 * ChoiceFor matches the name's first three characters against the keys of the known scene kinds,
 * which supply the folder and suffix. Start then either plays the clip or leaves it in Audio for
 * others to use.
 */
#include "games/framework/Avatar.h"

#include "games/framework/SceneBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"

#include <vector>

namespace Quillane {

Avatar::Choice Avatar::ChoiceFor(std::string_view sceneName) {
    // A name shorter than three characters gives an empty key instead of a partial one.
    const std::string key(sceneName.substr(0, sceneName.size() >= 3 ? 3 : 0));
    const std::vector<std::shared_ptr<SceneBase>> kinds = {
        std::make_shared<AlphabeticPrincipleScene>(), std::make_shared<DecodageScene>(),
        std::make_shared<MemoryScene>(), std::make_shared<ReadAloneScene>(),
        std::make_shared<TransitionScene>()};
    const SceneBase* match = nullptr;
    for (const auto& kind : kinds)
        if (kind->GetKey() == key) match = kind.get(); // the last match wins
    if (!match) return {"", "_default", false};
    // This kind has a suffix but no clip, so Start stops after recording the suffix.
    if (key == "Dec") return {"", match->GetAudioExtension(), false};
    if (key == "Tra")
        return {match->GetSoundPath() + "youpi" + match->GetAudioExtension(), match->GetAudioExtension(),
                true};
    return {match->GetSoundPath() + "consigne" + match->GetAudioExtension(), match->GetAudioExtension(),
            false};
}

void Avatar::Start() {
    const Choice choice = ChoiceFor(SceneManager::GetActiveScene().name());
    _suffix = choice.suffix;
    if (choice.clipPath.empty()) return;
    auto clip = Resources::Load<AudioClip>(choice.clipPath);
    if (!choice.playAtOnce) {
        Audio = clip;
        return;
    }
    // Played as a one-shot, so Audio stays unset in this case.
    if (AudioSource* source = GetComponent<AudioSource>(); source && clip) source->PlayOneShot(clip);
}

} // namespace Quillane
