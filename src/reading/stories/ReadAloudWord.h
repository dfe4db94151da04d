#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

#include <memory>
#include <string>

namespace Quillane {

// One word of a story's page: its label (silent letters grey), its own sound played when tapped (red
// while it plays, black otherwise), and the mark behind it while the narration says it.
class ReadAloudWord : public Component {
public:
    Color _red{0.86f, 0.13f, 0.13f, 1};
    Color _black{0.13f, 0.12f, 0.11f, 1};
    Color _spokenColor{1.0f, 0.84f, 0.30f, 1}; // the mark behind the spoken word
    Ref<Text> _text;
    Ref<Image> _mark;
    Ref<AudioSource> _audioSource;
    Ref<Button> _button;
    bool IsPlaying = false;

    // The word as written in the text: shown with its markup, its sound loaded by its bare text.
    void Init(const std::string& text);
    const std::string& writtenText() const { return _written; }
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void PlaySound();
    void StopSound();
    // Whether the narration is saying this word now.
    void SetSpoken(bool spoken);
    bool spoken() const { return _spoken; }

protected:
    void Update() override;

private:
    std::string _written;
    std::shared_ptr<AudioClip> _clip;
    bool _spoken = false;
};

} // namespace Quillane
