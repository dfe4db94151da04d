#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class CanvasGroup;
class Text;
class Toggle;

// The reading controls: the play toggle of read-to-me (shown for narrated books only) and the other
// controls, which fade away while the book reads itself and come back when it stops.
class LibraryBookControls : public Component {
public:
    void OnChangeValue(bool on);
    void TriggerPlay();
    void ToggleControls();
    // Shows the toggle only for a book with narration.
    void SetNarrated(bool narrated);

    Ref<Toggle> PlayButton;
    Ref<Text> playLabel;
    Ref<CanvasGroup> fadingControls;
    bool displayControls = true;

    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr const char* PLAY_TEXT = "Lis-moi l’histoire";
    static constexpr const char* PAUSE_TEXT = "Pause";

protected:
    void Start() override;
    void Update() override;

private:
    float _fadeFrom = 1;
    float _fadeTo = 1;
    float _fadeTime = FADE_SECONDS;
};

} // namespace Quillane
