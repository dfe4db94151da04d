#pragma once

#include "games/memory/MemoryTypeface.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace Quillane {

class MemoryCardFront;
class SpriteRenderer;
class SquashBump;
class TextMesh;
class Transform;
class WorldButton;

// One card: its back, its face (with the crunch animation) and its text in a typeface. It shows its back
// when neither turned nor invisible, its face when either, its text when turned and not invisible; a
// change of side is drawn as a quick turn about its upright axis.
class MemoryCard : public Component {
public:
    static constexpr float TurnDuration = 0.2f;

    Event<> AnimationEnded;
    Ref<SpriteRenderer> _back;
    Ref<SpriteRenderer> _front;
    Ref<TextMesh> _text;
    Ref<MemoryCardFront> _frontAnimator;
    Ref<TextMesh> _textDisplay;
    Ref<WorldButton> _button;
    Ref<SquashBump> m_squashBump;
    Ref<Transform> _turning; // the part that turns (the bumps scale the card itself)
    bool m_isFlipped = false;
    bool m_isInvisible = false;
    float textSize = 1.4f;
    float textOffsetY = 0;
    std::vector<float> letterSizes{1.0f, 0.8f, 0.62f}; // by the grapheme's length (the last for longer)

    void SetFace(const std::string& text, const MemoryTypeface& typeface);
    const std::string& text() const { return _faceText; }
    const MemoryTypeface& typeface() const { return _typeface; }
    void Turn();
    void TurnBack();
    void SetInvisible(bool invisible);
    // Hides the text and starts the face's crunch; AnimationEnded when it has played.
    void Crunch();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFlipped(bool flipped);
    void ShowParts();

    std::string _faceText;
    MemoryTypeface _typeface;
    float _turnTime = TurnDuration;
    bool _textHidden = false;
};

} // namespace Quillane
