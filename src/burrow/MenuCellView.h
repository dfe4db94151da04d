#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

#include <functional>
#include <optional>

namespace Quillane {

class Button;
class CanvasGroup;
class Image;

// One cell of a burrow menu: a picture that does something when tapped, or an empty, unusable cell.
class MenuCellView : public Component {
public:
    Ref<Image> image;
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;

    // Shows the picture (the one it has when none is given) and makes a tap run the action.
    void AssignButton(std::optional<Texture> picture, std::function<void()> action);
    void ClearButtonView();

private:
    Subscription _click = 0;
};

} // namespace Quillane
