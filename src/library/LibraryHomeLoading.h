#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class CanvasGroup;

// The loading screen over the library home: it fades out once the home's data is loaded.
class LibraryHomeLoading : public Component {
public:
    Ref<CanvasGroup> group;
    static constexpr float FADE_SECONDS = 0.3f;

protected:
    void Update() override;

private:
    float _faded = 0;
};

} // namespace Quillane
