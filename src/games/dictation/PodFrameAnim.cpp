/*
 * Steps through a list of sprites in either direction as time passes. Play picks the first or last
 * frame and a direction, Update advances from there, and a direction of 0 means stopped. The final
 * frame stays on screen when the run ends.
 */
#include "games/dictation/PodFrameAnim.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void PodFrameAnim::Show(int index) {
    _frame = index;
    if (SpriteRenderer* renderer = target.get();
        renderer && index >= 0 && static_cast<std::size_t>(index) < frames.size())
        renderer->SetSprite(frames[static_cast<std::size_t>(index)]);
}

void PodFrameAnim::ShowFirstFrame() {
    _direction = 0;
    Show(0);
}

void PodFrameAnim::Play(int direction) {
    _direction = direction;
    _elapsed = 0;
    Show(direction > 0 ? 0 : static_cast<int>(frames.size()) - 1);
}

void PodFrameAnim::Update() {
    if (_direction == 0) return;
    _elapsed += Time::deltaTime();
    while (_elapsed >= frameDuration && _direction != 0) {
        // Keeps the remainder, so a slow tick catches up: 0.15 s at 0.06 s per frame advances two
        // frames and carries 0.03.
        _elapsed -= frameDuration;
        const int next = _frame + _direction;
        if (next < 0 || static_cast<std::size_t>(next) >= frames.size()) {
            _direction = 0;
            break;
        }
        Show(next);
    }
}

} // namespace Quillane
