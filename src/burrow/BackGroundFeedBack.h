#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quillane {

enum class FeedbackType { Shake = 0, Scale = 1, Rotate = 2 };

// A burrow decoration that wobbles when tapped: its position shakes, its scale or its z rotation is
// punched, for `duration`, and then it is exactly as it was. An eatable one counts its taps.
class BackGroundFeedBack : public Component {
public:
    static constexpr int Vibrato = 10;
    static constexpr float ShakeRandomness = 90; // degrees between one shake direction and the next

    float duration = 1;
    bool eatable = false;
    FeedbackType feedbackType = FeedbackType::Shake;
    Vector3 shakeStrengh{0.15f, 0.15f, 0};
    float scaleStrengh = 0.2f;
    float rotateStrengh = 15;
    int hitCount = 0;

    void OnTap();
    bool IsPlaying() const { return _elapsed >= 0; }
    // The offset of a punch of strength 1 at progress p in [0, 1]: swings both ways, dying out.
    static float Punch(float progress);

protected:
    void Awake() override;
    void Update() override;

private:
    void Restore();
    void PickShakeDirection();

    Vector3 _initialPosition;
    float _initialRotation = 0;
    Vector3 _initialScale{1, 1, 1};
    float _elapsed = -1;
    int _shakeStep = -1;
    float _shakeAngle = 0;
    Vector3 _shakeFrom;
    Vector3 _shakeTo;
};

} // namespace Quillane
