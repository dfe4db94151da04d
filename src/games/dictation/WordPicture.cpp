/*
 * Shows a word's image either as text in an emoji font or as a loaded picture scaled to the box.
 * Show clears both outputs first, so only one is ever filled and a picture that fails to load
 * leaves the box blank. The name shown is recorded even then.
 */
#include "games/dictation/WordPicture.h"

#include "app/ContentPicture.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Quillane {

namespace {
constexpr float PixelsPerUnit = 100;
}

bool WordPicture::IsEmoji(std::string_view image) {
    // One byte outside ASCII is enough, so a picture path must be pure ASCII to be loaded as a
    // file.
    return std::any_of(image.begin(), image.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void WordPicture::Clear() {
    _shown.clear();
    if (SpriteRenderer* s = sprite.get()) s->SetSprite({});
    if (TextMesh* e = emoji.get()) e->SetText({});
}

void WordPicture::Show(std::string_view image) {
    Clear();
    _shown = image.empty() ? defaultImage : std::string(image);
    if (IsEmoji(_shown)) {
        if (TextMesh* e = emoji.get()) {
            e->SetFont("Emoji");
            e->SetCharacterSize(boxSize * 0.85f);
            e->SetText(_shown);
        }
        return;
    }
    SpriteRenderer* s = sprite.get();
    if (!s) return;
    // Rasterized at the size it is drawn at, then fitted: its longer side spans the box.
    const float scale = std::max(1.0f, s->transform().lossyScale().x);
    Texture picture = LoadContentPicture(_shown, static_cast<int>(boxSize * PixelsPerUnit * scale));
    if (!picture) return;
    Sprite fitted = Sprite::Create(picture, PixelsPerUnit * scale);
    const float longer = std::max(fitted.size().x, fitted.size().y);
    // More pixels per unit make a smaller sprite: a longer side of 3 units in a 2.4 box multiplies
    // the density by 1.25, giving 2.4.
    if (longer > 0) fitted.pixelsPerUnit *= longer / boxSize;
    s->SetSprite(std::move(fitted));
}

} // namespace Quillane
