#pragma once

#include "platform/gui/Image.h"

namespace Quillane {

class RectTransform;

// The dot that breathes on a picture or a page while it loads.
class LoadingIndicator : public Image {
public:
    static LoadingIndicator& Place(RectTransform& parent);
    static constexpr const char* NAME = "LoadingIndicator";

protected:
    void Update() override;

private:
    float _time = 0;
};

} // namespace Quillane
