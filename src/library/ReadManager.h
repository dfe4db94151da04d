#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Quillane {

class AudioSource;
class LibraryBookControls;

// Read-to-me in the reader scene: its start and stop events and the narration source every page
// of the book shares.
class ReadManager : public SceneSingleton<ReadManager> {
public:
    ReadManager() : SceneSingleton({.keepAcrossLoads = false}) {}
    static ReadManager* Instance() { return SceneSingleton::Instance(); }

    void StartRead() { OnReadStart.Invoke(); }
    void StopRead() { OnReadStop.Invoke(); }
    void ForceStopRead();
    // The narration source, on this object (made on first use).
    Ref<AudioSource> audioSource();

    Event<> OnReadStart;
    Event<> OnReadStop;
    Ref<LibraryBookControls> controls;

private:
    Ref<AudioSource> _audioSource;
};

} // namespace Quillane
