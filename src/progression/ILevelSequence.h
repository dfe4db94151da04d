#pragma once

namespace Quillane {

// The timed sequence of levels the hub's play button starts, as the level session sees it: inside a
// sequence, rewards come with the sequence's end. Installed<ILevelSequence> by the sequencer's
// composition; none installed means no sequence runs.
class ILevelSequence {
public:
    virtual ~ILevelSequence() = default;
    virtual bool HasStarted() const = 0;
};

} // namespace Quillane
