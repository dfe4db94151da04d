#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class MemoryCard;
class MemoryGameManager;

// The cards of the scene. The cards shown in a round stand in two rows, centred on the panel.
class MemoryGamePanel : public Component {
public:
    std::vector<Ref<MemoryCard>> _memoryCards;
    Ref<MemoryGameManager> _gameManager;
    Vector2 spacing{2.4f, 3.0f}; // between card centres, world units

    // Shows the first `count` cards in place and hides the others (marked invisible).
    void ShowCards(std::size_t count);
    std::size_t size() const { return _memoryCards.size(); }
    MemoryCard& card(std::size_t i) const { return *_memoryCards[i]; }
};

} // namespace Quillane
