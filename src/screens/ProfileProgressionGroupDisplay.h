#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/PhonemesGroupsList.h"

namespace Quillane {

class Image;
class Text;

// One phoneme group in the details' row: its colour, its phonemes, an arrow when it is the child's.
class ProfileProgressionGroupDisplay : public Component {
public:
    void Setup(const PhonemesGroup& group);
    void SetSelected(bool selected);
    // "ch j v": the group's phonemes joined by single spaces.
    static std::string Caption(const PhonemesGroup& group);

    Ref<Image> background;
    Ref<Text> caption;
    Ref<GameObject> arrow;
};

} // namespace Quillane
