/*
 * Fades a tint kept beside the graphic's own colour and ties the graphic to its rectangle. A timed
 * fade starts from the tint of the moment, so it can replace another midway without a jump, and
 * Update advances it in unscaled time.
 */
#include "platform/gui/Graphic.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

#include <typeinfo>

namespace Quillane {

RectTransform& Graphic::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha) {
    // Keeps the alpha the last fade was heading for, not the one reached so far.
    if (!useAlpha) target.a = _fadeTo.a;
    StartFade(target, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    // A colour fade still under way keeps its target colour, but its timing restarts.
    Color target = _fadeTo;
    target.a = alpha;
    StartFade(target, duration);
}

void Graphic::StartFade(Color target, float duration) {
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeElapsed = 0;
    _fadeDuration = duration;
    if (duration <= 0) _tint = target;
}

void Graphic::Update() {
    // StartFade has already applied fades of no duration; leaving here also avoids dividing by
    // zero.
    if (_fadeDuration <= 0 || _fadeElapsed >= _fadeDuration) return;
    _fadeElapsed += float(Time::unscaledDeltaTime());
    _tint = Color::Lerp(_fadeFrom, _fadeTo, Mathf::Clamp01(_fadeElapsed / _fadeDuration));
}

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform()))
        Log::Error("{} on '{}' needs a RectTransform (GameObject::CreateWithTransform<RectTransform>)",
                   typeid(*this).name(), name());
}

bool Graphic::Raycast(Vector2 worldPoint) {
    return rectTransform().ContainsWorldPoint(worldPoint);
}

} // namespace Quillane
