#include "ui/SimpleSpriteAnim.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void SimpleSpriteAnim::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
}

void SimpleSpriteAnim::OnEnable() {
    if (startOnEnable) StartAnim();
}

void SimpleSpriteAnim::Show(int frame) {
    _currentSprite = frame;
    if (_spriteRenderer && frame >= 0 && frame < static_cast<int>(sprites.size()))
        _spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(frame)]);
}

void SimpleSpriteAnim::StartAnim() {
    if (sprites.empty()) return;
    _reverse = false;
    _t = 0.0f;
    _playing = true;
    Show(0);
}

void SimpleSpriteAnim::StartAnimReverse() {
    if (sprites.empty()) return;
    _reverse = true;
    _t = 0.0f;
    _playing = true;
    Show(static_cast<int>(sprites.size()) - 1);
}

void SimpleSpriteAnim::DisplayFirstFrame() {
    if (!sprites.empty()) Show(0);
}

void SimpleSpriteAnim::DisplayLastFrame() {
    if (!sprites.empty()) Show(static_cast<int>(sprites.size()) - 1);
}

void SimpleSpriteAnim::StepFrame() {
    const int last = static_cast<int>(sprites.size()) - 1;
    if (!_reverse) {
        if (_currentSprite >= last) {
            if (loop) {
                Show(0);
            } else {
                Show(last);
                _playing = false;
            }
        } else {
            Show(_currentSprite + 1);
        }
    } else if (_currentSprite == 0 && loop) {
        Show(last);
    } else if (_currentSprite <= 1) {
        // Frame 0 is shown on the way back, looping or not; without a loop the animation ends on it.
        Show(0);
        _playing = loop;
    } else {
        Show(_currentSprite - 1);
    }
}

void SimpleSpriteAnim::Update() {
    if (!_playing || sprites.empty()) return;
    _t += Time::deltaTime() * fps;
    while (_playing && _t > 1.0f) {
        _t -= 1.0f;
        StepFrame();
    }
}

} // namespace Quillane
