/*
 * Places the first cards of a round in two centred rows and deactivates the others.
 */
#include "games/memory/MemoryGamePanel.h"

#include "games/memory/MemoryCard.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void MemoryGamePanel::ShowCards(std::size_t count) {
    // Rounds up, so an odd card goes to the top row: 6 cards give 3 columns at -1, 0 and 1, 4
    // cards give 2 at -0.5 and 0.5.
    const std::size_t columns = (count + 1) / 2;
    for (std::size_t i = 0; i < _memoryCards.size(); ++i) {
        MemoryCard* card = _memoryCards[i].get();
        if (!card) continue;
        const bool shown = i < count;
        card->gameObject().SetActive(shown);
        card->SetInvisible(!shown);
        if (!shown) continue;
        const float column = static_cast<float>(i % columns) - (static_cast<float>(columns) - 1) / 2;
        const float row = i < columns ? 0.5f : -0.5f;
        card->transform().SetLocalPosition({column * spacing.x, row * spacing.y, 0});
    }
}

} // namespace Quillane
