#include "library/LoadingIndicator.h"

#include "app/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"

#include <cmath>

namespace Quillane {

LoadingIndicator& LoadingIndicator::Place(RectTransform& parent) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(NAME, &parent.gameObject().scene());
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    rect.SetAsFirstSibling(); // the first child, which the loaders remove
    rect.SetSizeDelta({36, 36});
    auto& indicator = object.AddComponent<LoadingIndicator>();
    indicator.SetColor(Palette::Violet);
    indicator.SetRaycastTarget(false);
    return indicator;
}

void LoadingIndicator::Update() {
    Image::Update();
    _time += Time::unscaledDeltaTime();
    Color c = color();
    c.a = 0.35f + 0.3f * (1 + std::sin(_time * 5.0f));
    SetColor(c);
    const float scale = 0.85f + 0.15f * std::sin(_time * 5.0f);
    transform().SetLocalScale({scale, scale, 1});
}

} // namespace Quillane
