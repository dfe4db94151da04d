#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace Quillane {

class SpriteRenderer;

// A few drawn frames played forward or back (the pod opening and closing).
class PodFrameAnim : public Component {
public:
    Ref<SpriteRenderer> target;
    std::vector<Sprite> frames;
    float frameDuration = 0.06f;

    void ShowFirstFrame();
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    int frame() const { return _frame; }
    bool playing() const { return _direction != 0; }

protected:
    void Update() override;

private:
    void Play(int direction);
    void Show(int frame);

    int _frame = 0;
    int _direction = 0;
    float _elapsed = 0;
};

} // namespace Quillane
