#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class Transform;
class WritingLettersCharacter;

// The ruled lines behind the letter follow it: a centred letter moves them by half its height offset.
class LinesOffsetYSetter : public Component {
public:
    std::vector<Ref<Transform>> _lines;
    Ref<WritingLettersCharacter> _writingLettersCharacter;
    float _letterUnit = 1; // world units per letter unit

    void OnInitialized();

protected:
    void Awake() override;

private:
    std::vector<float> _restingY;
};

} // namespace Quillane
