#pragma once

#include "platform/gui/Graphic.h"

namespace Quillane {

class RectTransform;

// Three dots that breathe in turn on a picture or a page while it loads.
class LoadingIndicator : public Graphic {
public:
    static LoadingIndicator& Place(RectTransform& parent);
    static constexpr const char* NAME = "LoadingIndicator";

    void Draw(GuiPainter& painter) override;

protected:
    void Update() override;

private:
    float _time = 0;
};

} // namespace Quillane
