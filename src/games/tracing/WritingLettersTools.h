#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class WritingLettersCharacter;
class WritingLettersToolsColorButton;

// The inks: the first one chosen at start; a choice becomes the run's filled ink and repaints the letter.
class WritingLettersTools : public Component {
public:
    Ref<WritingLettersCharacter> _character;
    std::vector<Ref<WritingLettersToolsColorButton>> _colors;

    void Select(WritingLettersToolsColorButton& button);

protected:
    void Start() override;
};

} // namespace Quillane
