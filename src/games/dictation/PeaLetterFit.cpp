/*
 * Sets the text's scale from its character count on every update, so a changed grapheme is
 * refitted without being announced.
 */
#include "games/dictation/PeaLetterFit.h"

#include "games/framework/SceneParts.h"

#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

std::size_t PeaLetterFit::CharacterCount(std::string_view utf8) {
    return Quillane::CharacterCount(utf8);
}

float PeaLetterFit::SizeFor(std::size_t characters) const {
    switch (characters) {
    case 1:
        return oneLetterSize;
    case 2:
        return twoLetterSize;
    case 3:
        return threeLetterSize;
    default:
        // A straight line through 0.9 for one character and 0.5 for three: four give 0.3, five
        // give 0.1.
        return 0.9f + (0.5f - 0.9f) * (static_cast<float>(characters) - 1.0f) * 0.5f;
    }
}

void PeaLetterFit::Update() {
    const TextMesh* text = GetComponent<TextMesh>();
    if (!text) return;
    const float size = SizeFor(CharacterCount(text->text()));
    transform().SetLocalScale({size, size, 1});
}

} // namespace Quillane
