/*
 * Hands its rectangle to FitInParent; on an object without a RectTransform it does nothing.
 */
#include "ui/ParentFitter.h"

#include "ui/RectTransformExtensions.h"

namespace Quillane {

void ParentFitter::Apply() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()))
        RectTransformExtensions::FitInParent(*rect, aspect, envelope);
}

} // namespace Quillane
