/*
 * Plays a page's spoken prompt on each enable, loading the clip by its path at that moment; a
 * missing clip is logged and the page stays silent.
 */
#include "screens/PageVoice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace Quillane {

PageVoice& PageVoice::Add(GameObject& page, std::string clipPath) {
    auto& voice = page.AddComponent<PageVoice>();
    voice.clipPath = std::move(clipPath);
    voice.source = page.AddComponent<AudioSource>();
    return voice;
}

void PageVoice::OnEnable() {
    AudioSource* player = source.get();
    // The source is set last in Add, so an enable that comes before then does nothing.
    if (!player) return;
    auto clip = Resources::Load<AudioClip>(clipPath);
    if (!clip) {
        Log::Warning("PageVoice: no clip at {}", clipPath);
        return;
    }
    player->SetClip(std::move(clip));
    player->Play();
}

} // namespace Quillane
