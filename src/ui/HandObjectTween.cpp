/*
 * Moves tween towards 1 while IsVisible and towards 0 otherwise, and turns the last quarter of the
 * way into a scale for both objects.
 */
#include "ui/HandObjectTween.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Quillane {

namespace {

float InverseLerp01(float from, float to, float value) {
    return Mathf::Clamp01((value - from) / (to - from));
}

} // namespace

void HandObjectTween::SetScale(float scale) {
    for (const auto& hand : {handObjectLeft, handObjectRight})
        if (hand) hand->transform().SetLocalScale({scale, scale, scale});
}

void HandObjectTween::Start() {
    SetScale(1.0f);
}

void HandObjectTween::Update() {
    if (IsVisible && tween < 1.0f) {
        tween = std::min(1.0f, tween + Time::deltaTime() * speed);
        // The scale stays 0 up to a tween of 0.75; 0.875 gives 0.5.
        SetScale(InverseLerp01(0.75f, 1.0f, tween));
    } else if (!IsVisible && tween > 0.0f) {
        tween = std::max(0.0f, tween - Time::deltaTime() * speed);
        // Full size is held down to 0.25; 0.125 gives 0.5.
        SetScale(InverseLerp01(0.0f, 0.25f, tween));
    }
}

} // namespace Quillane
