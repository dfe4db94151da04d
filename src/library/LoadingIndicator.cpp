/*
 * Draws three round dots whose opacity rises and falls in a staggered wave. Place attaches one to
 * a parent, Update adds up the elapsed time and Draw turns that time into each dot's opacity. The
 * time is unscaled, so the dots keep moving while the game's time scale is zero.
 */
#include "library/LoadingIndicator.h"

#include "app/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

LoadingIndicator& LoadingIndicator::Place(RectTransform& parent) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(NAME, &parent.gameObject().scene());
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    rect.SetAsFirstSibling(); // the first child, which the loaders remove
    rect.SetSizeDelta({72, 20});
    auto& indicator = object.AddComponent<LoadingIndicator>();
    indicator.SetColor(Palette::Violet);
    indicator.SetRaycastTarget(false);
    return indicator;
}

void LoadingIndicator::Update() {
    Graphic::Update();
    _time += Time::unscaledDeltaTime();
}

void LoadingIndicator::Draw(GuiPainter& painter) {
    const Rect area = painter.ToScreen(rectTransform().worldRect());
    // Three dots spaced 1.3 diameters apart span 1 + 2 × 1.3 = 3.6 diameters, so Place's 72 by 20
    // gives dots of exactly 20.
    const float dot = std::min(area.height, area.width / 3.6f);
    for (int i = 0; i < 3; ++i) {
        Color c = drawColor();
        // The sine is mapped to opacities from 0.35 to 1, and each dot trails the one before it by
        // 0.9 radians.
        c.a *= painter.alpha() * (0.35f + 0.65f * (0.5f + 0.5f * std::sin(_time * 5.0f - i * 0.9f)));
        const float x = area.x + area.width / 2 + (i - 1) * dot * 1.3f - dot / 2;
        painter.renderer().FillRoundedRect({x, area.y + (area.height - dot) / 2, dot, dot}, dot / 2, c);
    }
}

} // namespace Quillane
