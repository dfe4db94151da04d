#pragma once

#include "games/alphabet/AlphabeticPrincipleFlowerInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace Quillane {

class WorldButton;

// A flower: several looks of which one shows, and the grapheme written on it.
class AlphabeticPrincipleFlower : public Component {
public:
    Ref<WorldButton> _button;
    std::vector<AlphabeticPrincipleFlowerInstance> _instances;
    float textSize = 0.95f;
    float fullSizeLetters = 2; // longer graphemes are drawn smaller, to stay on the flower's heart

    // Shows only look `id`.
    void ShowLook(int id);
    int currentLook() const { return _currentId; }
    std::size_t looks() const { return _instances.size(); }
    void SetText(const std::string& text);
    const std::string& text() const { return _text; }
    // Where the grapheme is written (the bee flies there).
    Vector3 TextPosition() const;

private:
    int _currentId = -1;
    std::string _text;
};

} // namespace Quillane
