#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace Quillane {

class DecodageFish;
class SpriteRenderer;
class SquashBump;
class TextMesh;
class WorldButton;

// One answer fish: its picture in one of the fish colours, the matching skeleton shown once it is
// eaten, the word it carries, and the transparency of the whole fish.
class DecodageAnswer : public Component {
public:
    static constexpr float FADE_OUT_DURATION = 1;

    Ref<DecodageFish> _fish;
    Ref<SpriteRenderer> _bone;
    Ref<TextMesh> m_wordDisplay;
    std::vector<Sprite> m_fishSprites; // the colours, paired by index with the skeletons
    std::vector<Sprite> m_boneSprites;
    Ref<SquashBump> _squashBump;
    Ref<WorldButton> _button;
    bool IsCorrect = false;
    float textSize = 0.8f;
    float fullSizeLetters = 4; // longer words are drawn smaller, to stay on the fish

    void SetColour(std::size_t index);
    std::size_t colour() const { return _colour; }
    void SetWord(const std::string& word);
    const std::string& word() const { return _word; }
    // The overall transparency (1 opaque): a wrong fish fades to half.
    void SetOpacity(float opacity);
    float opacity() const { return _opacity; }
    // The fish fades out while its skeleton fades in; after FADE_OUT_DURATION the fish is whole again.
    void Eat();
    bool eating() const { return _eating; }

protected:
    void Update() override;

private:
    void ShowAlpha(float fish, float bone);

    std::string _word;
    std::size_t _colour = 0;
    float _opacity = 1;
    float _eaten = 0;
    bool _eating = false;
    Color _fishColour = Color::White;
};

} // namespace Quillane
