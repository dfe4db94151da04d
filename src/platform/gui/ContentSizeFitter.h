#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Sizes its object to what its content asks (a label's text, a layout group's children).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    FitMode verticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

    void SetLayout();

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Quillane
