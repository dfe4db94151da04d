#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/gui/EventHandlers.h"

#include <cstdint>

namespace Quillane {

class RawImage;
class Text;

// The wide banner of the featured book at the top of the library home; a tap opens it.
class LibraryFeaturedBook : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;

    Ref<Text> bookTitle;
    Ref<RawImage> coverImage;
    Vector2 coverBox{560, 260};
    std::int32_t lastReadPageNumber = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task Load();
    Subscription _lastPage = 0;
};

} // namespace Quillane
