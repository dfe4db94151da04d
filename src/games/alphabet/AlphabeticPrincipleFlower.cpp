/*
 * Keeps one grapheme and one chosen look for a flower, copying the text to each look's mesh so
 * that a change of look needs no rewriting.
 */
#include "games/alphabet/AlphabeticPrincipleFlower.h"

#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

// An id outside the list, such as -1, hides all the looks.
void AlphabeticPrincipleFlower::ShowLook(int id) {
    _currentId = id;
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (SpriteRenderer* skin = _instances[i]._skin.get())
            skin->gameObject().SetActive(static_cast<int>(i) == id);
}

// The size is worked out here, so textSize and fullSizeLetters must be set before the call.
void AlphabeticPrincipleFlower::SetText(const std::string& text) {
    _text = text;
    for (const auto& instance : _instances)
        if (TextMesh* mesh = instance._text.get()) {
            mesh->SetText(text);
            mesh->SetCharacterSize(FittedTextSize(text, textSize, fullSizeLetters));
        }
}

Vector3 AlphabeticPrincipleFlower::TextPosition() const {
    if (_currentId >= 0 && _currentId < static_cast<int>(_instances.size()))
        if (TextMesh* mesh = _instances[static_cast<std::size_t>(_currentId)]._text.get())
            return mesh->transform().position();
    // With no look chosen, or no mesh on it, the flower's own position stands in.
    return transform().position();
}

} // namespace Quillane
