/*
 * Turns the hub from day to night when the time since _startTime passes the limit. Start sets up
 * the clock and applies the matching look at once. Update applies it again on each frame and plays
 * one sound when the state changes to tired.
 */
#include "games/framework/FatigueManager.h"

#include "avatar/PlayerAvatar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "progression/ProgressionAccount.h"
#include "progression/Random.h"

namespace Quillane {

bool FatigueManager::IsTired() const {
    // The default of 30 minutes makes 1800 seconds; at exactly 1800 the result is still false.
    return Time::realtimeSinceStartup() - _startTime > static_cast<double>(minutesBeforeFatigue) * 60.0;
}

void FatigueManager::Start() {
    if (PlayerAvatar* avatar = PlayerAvatar::Current()) _anim = avatar->animator;
    const std::optional<std::uint32_t> profile = ProgressionAccount::Get().CurrentProfileId();
    if (profile != _lastProfile || !_lastProfile) {
        _lastProfile = profile;
        _startTime = Time::realtimeSinceStartup();
    }
    if (m_tiredSounds.empty()) Log::Error("FatigueManager: no tired sound");
    // Recorded before the first Update, so a state that is already tired here shows the night
    // without a sigh.
    _previousStateWasTired = IsTired();
    Check(_previousStateWasTired);
}

void FatigueManager::Check(bool tired) {
    // Empty references are skipped, so a hub may lack some night elements, the day background or
    // the animator.
    for (const auto& element : nightElements)
        if (GameObject* object = element.get()) object->SetActive(tired);
    if (GameObject* day = background.get()) day->SetActive(!tired);
    if (Animator* anim = _anim.get()) anim->SetBool(TiredParameter, tired);
}

void FatigueManager::Update() {
    const bool tired = IsTired();
    Check(tired);
    // Only the change from rested to tired passes. The previous state is updated below even when
    // no source or clip was found, so a missed sigh is not tried again.
    if (tired && !_previousStateWasTired && !m_tiredSounds.empty()) {
        PlayerAvatar* avatar = PlayerAvatar::Current();
        AudioSource* source = avatar && avatar->anim ? avatar->anim->audioSource.get() : nullptr;
        const auto& clip =
            m_tiredSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_tiredSounds.size())))];
        if (source && clip) source->PlayOneShot(clip);
    }
    _previousStateWasTired = tired;
}

} // namespace Quillane
