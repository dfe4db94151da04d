/*
 * Loads a content picture at the pixel size of the panel and shows it, or leaves the panel
 * transparent when there is none. Both the empty path and the failed load end in the same sprite
 * setter, which picks the tint.
 */
#include "reading/stories/ReadAloudImagePanel.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void ReadAloudImagePanel::SetImageSprite(Sprite sprite) {
    if (!_image) return;
    _image->SetSprite(std::move(sprite));
    _image->SetColor(_image->sprite() ? Color::White : Color::Clear);
}

void ReadAloudImagePanel::ShowPicture(const std::string& resourcePath) {
    // Kept even without an image, so picture() reports the last path asked for, loaded or not.
    _picture = resourcePath;
    if (!_image) return;
    if (resourcePath.empty()) {
        SetImageSprite({});
        return;
    }
    // Canvas units to device pixels: a 900 × 450 panel at density 2 asks for an 1800 × 900
    // picture.
    const Vector2 size = _image->rectTransform().sizeDelta() * ShellUi::PixelDensity();
    const Texture picture =
        LoadContentPicture(resourcePath, static_cast<int>(size.x), static_cast<int>(size.y));
    SetImageSprite(picture ? Sprite::Create(picture) : Sprite{});
}

} // namespace Quillane
