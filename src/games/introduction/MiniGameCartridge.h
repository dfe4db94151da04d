#pragma once

#include "games/framework/MiniGameActivity.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/LevelTypeInfo.h"

#include <memory>
#include <vector>

namespace Quillane {

class Button;
class Image;
class Text;

// One activity of a step: its cover, its name, and what it trains (its phonemes, or the word of an
// activity without phonemes); a tap plays it at once, as a level chosen here rather than by the method.
class MiniGameCartridge : public Component {
public:
    void Setup(const MiniGameActivity& activity, const LevelTypeCoverDictionary* covers);
    // The mini-game's scene through the loading screen, this activity as the level it plays.
    void Play();

    const MiniGameActivity& activity() const { return _activity; }

    Ref<Image> cover;
    Ref<Image> coverBackground;
    Ref<Text> nameText;
    Ref<Text> footerText;
    std::vector<Ref<Text>> phonemeLabels; // each inside its chip, hidden with it
    Ref<Button> button;

private:
    MiniGameActivity _activity;
};

} // namespace Quillane
