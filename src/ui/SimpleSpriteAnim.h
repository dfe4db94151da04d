/*
 * Declares a component that holds its frames, playback settings and running state. The public
 * calls start a run or show an end frame, and the per-frame update advances it.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace Quillane {

class SpriteRenderer;

// A frame-by-frame picture animation on a sprite, forward or backward, looping or not.
class SimpleSpriteAnim : public Component {
public:
    float fps = 12.0f;
    bool startOnEnable = true;
    bool loop = false;
    std::vector<Sprite> sprites;

    void StartAnim();
    void StartAnimReverse();
    void DisplayFirstFrame();
    void DisplayLastFrame();
    bool isPlaying() const { return _playing; }
    int currentSprite() const { return _currentSprite; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(int frame);
    void StepFrame();

    int _currentSprite = 0;
    // Time since the last step, measured in frames, not seconds; the remainder carries over
    // between updates.
    float _t = 0.0f;
    bool _playing = false;
    Ref<SpriteRenderer> _spriteRenderer;
    // Set by whichever start call came last.
    bool _reverse = false;
};

} // namespace Quillane
