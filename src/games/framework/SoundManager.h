#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Quillane {

class AudioClip;

// The praising and disappointed voice lines of the activities, loaded once per process.
class SoundManager {
public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr std::string_view GoodSoundPaths[] = {"CongratsSounds/bravo", "CongratsSounds/oui",
                                                          "CongratsSounds/youpi", "CongratsSounds/bien"};
    static constexpr std::string_view BadSoundPaths[] = {"WrongSounds/ohoh", "WrongSounds/zut"};

    static SoundManager& Instance();

    // A uniformly drawn clip of the list; nullptr when none of its clips exists.
    Clip GetRandomGoodMessage() const;
    Clip GetRandomBadMessage() const;
    // The clip of the given name ("bravo"), or nullptr; it is not played.
    Clip Play(std::string_view name) const;

    const std::vector<Clip>& goodSounds() const { return _goodSound; }
    const std::vector<Clip>& badSounds() const { return _badSounds; }
    const std::vector<Clip>& allSounds() const { return _allSound; }

private:
    SoundManager();

    std::vector<Clip> _goodSound;
    std::vector<Clip> _badSounds;
    std::vector<Clip> _allSound;
};

} // namespace Quillane
