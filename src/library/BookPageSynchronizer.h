#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "wire/LibraryBodies.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class AudioClip;
class AudioSource;
class Component;

// Plays one page's narration on the book's shared source and says which word is being spoken.
// Watches the source every 50 ms while it plays this page's clip: a word whose times strictly
// surround the position, and that starts elsewhere than the last one said, is raised (lower case).
// When the source stops after the position reached the clip's length (both in whole seconds), the
// page is finished; a pause before raises nothing.
class BookPageSynchronizer {
public:
    BookPageSynchronizer(Ref<AudioSource> source, std::shared_ptr<const AudioClip> clip,
                         std::vector<QuillaneAPI::BookPageTranscriptionWord> words);

    // Starts the narration unless the source already plays; the watch runs as a task of runner.
    void Start(Component& runner);
    void Stop();

    // One look at the source; false once the watch is over.
    bool Watch();
    bool hasClip() const { return _clip != nullptr; }

    Event<const std::string&> OnTextSynchronized;
    Event<> OnSynchronizeFinished;
    float currentTransWordStartTime = -1;

    static constexpr double WATCH_SECONDS = 0.05;
    // UTF-8 in lower case, French capitals with their accents included.
    static std::string LowerCase(std::string_view text);

private:
    Task WatchLoop();

    Ref<AudioSource> _source;
    std::shared_ptr<const AudioClip> _clip;
    std::vector<QuillaneAPI::BookPageTranscriptionWord> _words;
    float _position = 0;
};

} // namespace Quillane
