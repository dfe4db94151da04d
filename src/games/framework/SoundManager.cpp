/*
 * Loads the good and bad message clips when Instance is first called and keeps them for the life
 * of the process. The two lists serve the random draws; a joined list serves Play's search by
 * name.
 */
#include "games/framework/SoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/io/Resources.h"
#include "progression/Random.h"

namespace Quillane {

namespace {

std::vector<SoundManager::Clip> LoadClips(std::span<const std::string_view> paths) {
    std::vector<SoundManager::Clip> clips;
    // A path that does not load is left out, so the lists hold no null clip; Play relies on this
    // when it reads each name.
    for (std::string_view path : paths)
        if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(std::move(clip));
    return clips;
}

SoundManager::Clip Draw(const std::vector<SoundManager::Clip>& clips) {
    // There is no valid index into an empty list, so the result is null and callers must expect
    // it.
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

} // namespace

SoundManager::SoundManager() {
    _goodSound = LoadClips(GoodSoundPaths);
    _badSounds = LoadClips(BadSoundPaths);
    // Good clips come first, so Play returns the good one if both lists hold the same name.
    _allSound = _goodSound;
    _allSound.insert(_allSound.end(), _badSounds.begin(), _badSounds.end());
}

SoundManager& SoundManager::Instance() {
    static SoundManager manager;
    return manager;
}

SoundManager::Clip SoundManager::GetRandomGoodMessage() const {
    return Draw(_goodSound);
}

SoundManager::Clip SoundManager::GetRandomBadMessage() const {
    return Draw(_badSounds);
}

SoundManager::Clip SoundManager::Play(std::string_view name) const {
    for (const Clip& clip : _allSound)
        if (clip->name() == name) return clip; // a clip is named after its file
    return nullptr;
}

} // namespace Quillane
