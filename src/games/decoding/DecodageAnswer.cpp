/*
 * Shows one answer as a fish with a word, and turns it into a skeleton when eaten. Eat starts a
 * timer that Update advances, and ShowAlpha draws each stage of the fade. The alphas of the fade
 * are multiplied by _opacity, so an answer that is half faded as a whole stays so while it is
 * eaten.
 */
#include "games/decoding/DecodageAnswer.h"

#include "games/decoding/DecodageFish.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

// An index past a list leaves that picture as it was, though _colour still records it.
void DecodageAnswer::SetColour(std::size_t index) {
    _colour = index;
    if (DecodageFish* fish = _fish.get(); fish && fish->picture && index < m_fishSprites.size())
        fish->picture->SetSprite(m_fishSprites[index]);
    if (SpriteRenderer* bone = _bone.get(); bone && index < m_boneSprites.size())
        bone->SetSprite(m_boneSprites[index]);
}

void DecodageAnswer::SetWord(const std::string& word) {
    _word = word;
    if (TextMesh* text = m_wordDisplay.get()) {
        text->SetText(word);
        text->SetCharacterSize(FittedTextSize(word, textSize, fullSizeLetters));
    }
}

void DecodageAnswer::SetOpacity(float opacity) {
    _opacity = Mathf::Clamp01(opacity);
    ShowAlpha(1, 0);
}

// With _opacity at 0.5 and a fish alpha of 0.6, the fish and its word are drawn at 0.3. A bone
// alpha of 0 switches the skeleton off.
void DecodageAnswer::ShowAlpha(float fish, float bone) {
    const auto tint = [](auto* renderer, float alpha) {
        if (!renderer) return;
        Color color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    };
    if (DecodageFish* picture = _fish.get()) tint(picture->picture.get(), _opacity * fish);
    tint(m_wordDisplay.get(), _opacity * fish);
    if (SpriteRenderer* skeleton = _bone.get()) {
        skeleton->gameObject().SetActive(bone > 0);
        tint(skeleton, _opacity * bone);
    }
}

void DecodageAnswer::Eat() {
    if (DecodageFish* fish = _fish.get(); fish && fish->picture) _fishColour = fish->picture->color();
    _eaten = 0;
    _eating = true;
    ShowAlpha(1, 0);
    // ShowAlpha has just switched it off for its alpha of 0, so it is switched on again.
    if (SpriteRenderer* skeleton = _bone.get()) skeleton->gameObject().SetActive(true);
}

void DecodageAnswer::Update() {
    if (!_eating) return;
    _eaten += Time::deltaTime();
    const float p = Mathf::Clamp01(_eaten / FADE_OUT_DURATION);
    // The two alphas add up to 1: a quarter of the way through, the fish is at 0.75 and the
    // skeleton at 0.25.
    ShowAlpha(1 - p, p);
    if (_eaten < FADE_OUT_DURATION) return;
    _eating = false;
    if (DecodageFish* fish = _fish.get(); fish && fish->picture) fish->picture->SetColor(_fishColour);
    // Ends with the skeleton off and the fish back at _opacity.
    ShowAlpha(1, 0);
}

} // namespace Quillane
