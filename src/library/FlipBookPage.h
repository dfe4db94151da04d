#pragma once

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace Quillane {

// On a page's content: the picture the FlipBook draws while that page is being turned (the live
// objects of the page show only while it lies flat). None: blank paper.
class FlipBookPage : public Component {
public:
    const Texture& picture() const { return _picture; }
    void SetPicture(Texture picture) { _picture = std::move(picture); }

private:
    Texture _picture;
};

} // namespace Quillane
