#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GameObject;
class RawImage;
class Text;

// The end page: the book's cover and a stamp button that marks the book as finished (one of the stamps
// drawn at random), then offers to go on.
class FinishedBook : public Component {
public:
    void OnClickFinished();
    void SetCover(const class Texture& texture);

    Ref<RawImage> coverImage;
    Ref<Text> stampImage;
    Ref<GameObject> nextButton;
    static constexpr const char* STAMPS[] = {"Bravo !", "Super lecteur !", "Livre fini !"};
    static constexpr Vector2 COVER_BOX{260, 300};

protected:
    void Start() override;
};

} // namespace Quillane
