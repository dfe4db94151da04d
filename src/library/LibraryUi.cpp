/*
 * Makes the covers, texts, scrolling areas and progress bars used by the library's screens, on top
 * of the ShellUi primitives. Each creating function attaches its objects to the given parent or
 * viewport and returns a reference for the caller to fill or keep. FitCover is the later step for
 * a cover, once its picture's size is known.
 */
#include "library/LibraryUi.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "library/LibraryBookReadProgress.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Quillane::LibraryUi {

RawImage& CreateCover(Transform& parent, std::string name, Vector2 position, Vector2 box) {
    RectTransform& rect = ShellUi::CreateRect(parent, std::move(name), position, box);
    auto& cover = rect.gameObject().AddComponent<RawImage>();
    cover.SetColor(Palette::Hex(0xEDE3D0));
    return cover;
}

void FitCover(RawImage& cover, Vector2 box, const Texture& texture) {
    // Leaves the size alone when there is no picture, and keeps a zero height out of the division
    // below.
    if (!texture || texture.height() == 0) return;
    const float ratio = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    // Takes the full box width unless the height would then overflow. In a 380 by 500 box, a 600
    // by 1000 picture has ratio 0.6 and becomes 300 by 500, while a square one becomes 380 by 380.
    const float width = std::min(box.x, box.y * ratio);
    cover.rectTransform().SetSizeDelta({width, width / ratio});
}

Text& CreateText(Transform& parent, std::string name, std::string text, float size, Color color,
                 Vector2 position, Vector2 box, bool bold) {
    Text& label = ShellUi::CreateLabel(parent, std::move(name), std::move(text), size, color, position, box,
                                       TextAnchor::MiddleLeft);
    label.SetBold(bold);
    // Long text shrinks to 60% of the asked size at the least, for instance from 26 down to 15.6.
    label.SetBestFit(true, size * 0.6f, size);
    return label;
}

RectTransform& MakeScrolling(RectTransform& viewport, Vector2 contentSize, bool horizontal) {
    viewport.gameObject().AddComponent<Image>().SetColor({1, 1, 1, 0.001f}); // catches the drags
    viewport.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    RectTransform& content = ShellUi::CreateRect(viewport, "Content", {}, contentSize);
    // Anchor and pivot are the same point, so the content's starting edge stays on the viewport's
    // edge when its size changes, and it grows to the right or downwards.
    const Vector2 anchor = horizontal ? Vector2{0, 0.5f} : Vector2{0.5f, 1};
    content.SetAnchors(anchor, anchor);
    content.SetPivot(anchor);
    content.SetAnchoredPosition({0, 0});
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    return content;
}

RectTransform& CreateProgressBar(Transform& parent, Vector2 position, Vector2 size, Color textColor) {
    Image& track = ShellUi::CreatePanel(parent, "ProgressBar", Palette::Hex(0xE4DCCB), position, size);
    auto& bar = track.rectTransform();
    // Eight units less than the track leaves 4 above and 4 below, matching the 4-unit inset on the
    // left.
    Image& fill =
        ShellUi::CreatePanel(bar, "Fill", Palette::Leaf, {}, {LibraryBookReadProgress::MIN_FILL, size.y - 8});
    RectTransform& fillRect = fill.rectTransform();
    fillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetAnchoredPosition({4, 0});
    auto& progress = bar.gameObject().AddComponent<LibraryBookReadProgress>();
    progress.progressBarFill = fillRect;
    // The text sits above the track: for a height of 22 its centre is at 29 and its lower edge at
    // 13, just over the track's top at 11.
    progress.progressText =
        CreateText(bar, "ProgressText", "", 22, textColor, {0, size.y / 2 + 18}, {size.x, 32}, true);
    progress.progressText->SetAlignment(TextAnchor::MiddleCenter);
    return bar;
}

} // namespace Quillane::LibraryUi
