#pragma once

#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

// Keeps a pea's grapheme inside the pea: the longer the grapheme, the smaller its letters.
class PeaLetterFit : public Component {
public:
    float oneLetterSize = 0.9f;
    float twoLetterSize = 0.65f;
    float threeLetterSize = 0.5f;

    // The scale for a grapheme of that many characters.
    float SizeFor(std::size_t characters) const;
    static std::size_t CharacterCount(std::string_view utf8);

protected:
    void Update() override;
};

} // namespace Quillane
