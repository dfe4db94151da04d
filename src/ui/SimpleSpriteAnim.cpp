/*
 * Turns elapsed time into frame steps and puts the matching sprite on the renderer. Starting sets
 * the direction, clears the elapsed time and shows the first or last frame; updates then step
 * until a non-looping run reaches its end. Displaying a single frame leaves the playing state as
 * it was.
 */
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
    // The index is recorded even when no renderer or sprite can show it, so stepping continues
    // without a renderer.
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
    } else if (_currentSprite <= 1) {
        // Back from frame 1: a loop wraps round to the last frame; otherwise it ends on frame 0.
        if (loop) {
            Show(last);
        } else {
            Show(0);
            _playing = false;
        }
    } else {
        Show(_currentSprite - 1);
    }
}

void SimpleSpriteAnim::Update() {
    if (!_playing || sprites.empty()) return;
    _t += Time::deltaTime() * fps;
    // A slow update can step several frames: at 12 fps, 0.25 s adds 3, which gives two steps and
    // leaves 1 for the next update. The playing check drops further steps once a run has ended.
    while (_playing && _t > 1.0f) {
        _t -= 1.0f;
        StepFrame();
    }
}

} // namespace Quillane
