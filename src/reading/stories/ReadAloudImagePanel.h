#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Image.h"

#include <string>

namespace Quillane {

// The page's picture, drawn at the panel's size.
class ReadAloudImagePanel : public Component {
public:
    Ref<Image> _image;

    void SetImageSprite(Sprite sprite);
    // The content picture at that resource path, rasterized for the panel; none clears the panel.
    void ShowPicture(const std::string& resourcePath);
    const std::string& picture() const { return _picture; }

private:
    std::string _picture;
};

} // namespace Quillane
