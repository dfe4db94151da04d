#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class CanvasGroup;
class RectTransform;

// The library home's page: asks the manager for the data, fades in once it is loaded, stacks its
// sections (the featured book, the personal rows that have books, the theme rows) down a page that
// scrolls.
class LibraryHome : public Component {
public:
    Ref<RectTransform> libView; // the scrolling page's content
    Ref<CanvasGroup> fade;
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float GAP = 24;

    void Layout();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Subscription _updated = 0;
    float _fadeTime = -1; // < 0: not fading
};

} // namespace Quillane
