/*
 * Drives one word on the page: its label, its tap sound and its narration mark. Init must run
 * first, as it sets the label and clip the rest relies on. The label's colour is polled each
 * frame, so it goes back to black by itself when the clip ends.
 */
#include "reading/stories/ReadAloudWord.h"

#include "platform/io/Resources.h"
#include "reading/stories/SentenceMarkup.h"

namespace Quillane {

void ReadAloudWord::Init(const std::string& text) {
    _written = text;
    if (_text) {
        _text->SetSupportRichText(true);
        _text->SetText(SentenceMarkup::ShowMute(text));
    }
    // A word without a clip is silent.
    const std::string bare = SentenceMarkup::BareText(text);
    // A word made only of punctuation, such as "!", has an empty bare text, and its path would
    // name no file.
    _clip = bare.empty() ? nullptr : Resources::Load<AudioClip>(SentenceMarkup::SoundPath(text));
    if (_audioSource) _audioSource->SetClip(_clip);
    SetSpoken(false);
}

void ReadAloudWord::PlaySound() {
    if (!_audioSource || !_clip) return;
    _audioSource->Play();
}

void ReadAloudWord::StopSound() {
    IsPlaying = false;
    if (_audioSource) _audioSource->Stop();
}

void ReadAloudWord::SetSpoken(bool spoken) {
    _spoken = spoken;
    if (_mark) _mark->SetColor(spoken ? _spokenColor : Color::Clear);
}

void ReadAloudWord::Update() {
    if (!_text) return;
    const bool sounding = IsPlaying || (_audioSource && _audioSource->isPlaying());
    _text->SetColor(sounding ? _red : _black);
}

} // namespace Quillane
