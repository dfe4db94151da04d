/*
 * A list of cheer clips with shared ownership, handed out by reference so that reading it copies
 * nothing.
 */
#pragma once

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;

// The avatar's cheers.
struct CheerSoundsCollection {
    std::vector<std::shared_ptr<const AudioClip>> _cheerSounds;
    const std::vector<std::shared_ptr<const AudioClip>>& GetSounds() const { return _cheerSounds; }
};

} // namespace Quillane
