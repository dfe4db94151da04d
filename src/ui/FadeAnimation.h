#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/AnimationController.h"

#include <string>
#include <string_view>

namespace Quillane {

class CanvasGroup;
class FadeAnimation;

// Raised with its type ("fadeEvent_fadeIn", ...) and the panel.
using FadeEvent = Event<std::string_view, FadeAnimation&>;

// A panel that fades in and out through its clips "FadeIn" and "FadeOut"; a fade asked for during the
// opposite one runs as soon as that one ends. Locked (no interaction, no pointer) unless faded in.
class FadeAnimation : public AnimationController {
public:
    static constexpr std::string_view StatusFadeIn = "fadeIn";
    static constexpr std::string_view StatusFadeInFinished = "fadeInFinished";
    static constexpr std::string_view StatusFadeOut = "fadeOut";
    static constexpr std::string_view StatusFadeOutFinished = "fadeOutFinished";

    // Length of the clips made when the scene gives none; 0 makes no clips.
    float defaultFadeDuration = 0.25f;

    FadeEvent OnFade;
    FadeEvent OnFadeInFinished;
    FadeEvent OnFadeOutFinished;

    void FadeIn();
    void FadeInFinished();
    void FadeOut();
    void FadeOutFinished();
    void Kill();

    const std::string& status() const { return _status; }

protected:
    void Awake() override;

private:
    void SetLocked(bool locked);

    Ref<CanvasGroup> _target;
    std::string _status;
    bool _fadeOutActivated = false;
    bool _fadeInActivated = false;
};

} // namespace Quillane
