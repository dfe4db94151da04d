/*
 * Builds the off-screen card that a reading video is filmed from: a recorder, a render target, a
 * camera drawing into it, and a canvas of labels tied to that camera. The title, reader and
 * sentence labels start empty and are handed to the canvas component, which the recorder holds.
 * The camera must exist before the canvas, which is pointed at it.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "reading/video/ReadAloneVideoLayout.h"
#include "reading/video/ReadAloneVideoRecorder.h"
#include "reading/video/ReadingVideoParts.h"

namespace Quillane {

ReadAloneVideoRecorder& BuildReadAloneVideoRecorder(Scene& scene, const ReadAloneVideoLayout& layout) {
    GameObject& root = GameObject::Create("ReadAloneVideoRecorder", scene);
    auto& recorder = root.AddComponent<ReadAloneVideoRecorder>();
    recorder._framesPerSecond = layout.framesPerSecond;
    recorder._readerPrefix = layout.readerPrefix;
    recorder._defaultFirstName = layout.defaultFirstName;
    // The one texture is shared: the camera draws into it and the recorder keeps it.
    recorder._renderTexture = Texture::CreateRenderTarget(layout.width, layout.height);

    // Far from the scene and culling every layer: the card is its canvas alone.
    GameObject& filming = GameObject::Create("Card Camera", scene);
    filming.transform().SetParent(&root.transform(), false);
    filming.transform().SetPosition({10000, 10000, -10});
    auto& camera = filming.AddComponent<Camera>();
    camera.SetBackgroundColor(LayoutColor(layout.background));
    camera.SetCullingMask(0);
    camera.SetTargetTexture(recorder._renderTexture);
    // Left disabled here; the recorder gets the reference to it just below.
    camera.SetEnabled(false);
    recorder._renderToTextureCamera = camera;

    const Vector2 size{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    RectTransform& card = ShellUi::CreateCanvas(scene, "Card Canvas");
    auto* canvas = card.gameObject().GetComponent<Canvas>();
    // Same size as the render target, so one canvas unit is one pixel of the video.
    canvas->SetReferenceResolution(size);
    canvas->SetTargetCamera(&camera);
    auto& labels = card.gameObject().AddComponent<ReadAloneVideoRecorderCanvas>();
    recorder._canvas = labels;

    // Places and sizes are fractions of the card, so it keeps its proportions at any resolution.
    // At 720 high, the sentence panel's top is at 0.19 × 720 = 136.8 and the reader pill's bottom
    // at 0.2125 × 720 = 153, which leaves a gap of about 16.
    const float w = size.x, h = size.y;
    ShellUi::CreatePanel(card, "Sentence Panel", LayoutColor(layout.panel), {0, -0.06f * h},
                         {0.86f * w, 0.5f * h});
    labels._title = ShellUi::CreateLabel(card, "Title", "", layout.titleSize, LayoutColor(layout.titleColor),
                                         {0, 0.38f * h}, {0.8f * w, 0.14f * h});
    labels._title->SetBold(true);
    // A long title shrinks to half its size at most: 60 may go down to 30. The reader and the
    // sentence follow the same rule.
    labels._title->SetBestFit(true, layout.titleSize / 2, layout.titleSize);
    ShellUi::CreatePanel(card, "Reader Pill", LayoutColor(layout.readerPill), {0, 0.255f * h},
                         {0.44f * w, 0.085f * h});
    labels._reader =
        ShellUi::CreateLabel(card, "Reader", "", layout.readerSize, LayoutColor(layout.readerColor),
                             {0, 0.255f * h}, {0.42f * w, 0.085f * h});
    labels._reader->SetBold(true);
    labels._reader->SetBestFit(true, layout.readerSize / 2, layout.readerSize);
    // Centred on the sentence panel but smaller (0.78 against 0.86 wide, 0.44 against 0.5 high),
    // which leaves a margin of 0.04w at the sides and 0.03h above and below.
    labels._sentence =
        ShellUi::CreateLabel(card, "Sentence", "", layout.sentenceSize, LayoutColor(layout.sentenceColor),
                             {0, -0.06f * h}, {0.78f * w, 0.44f * h});
    labels._sentence->SetWordWrap(true);
    labels._sentence->SetBestFit(true, layout.sentenceSize / 2, layout.sentenceSize);
    // Made after the panel, whose lower right corner it overlaps: it reaches up to -0.28h, and the
    // panel ends at -0.31h.
    ShellUi::CreatePicture(card, "Fenouil", layout.mascot, {0.4f * w, -0.38f * h}, {0.16f * w, 0.2f * h});
    return recorder;
}

} // namespace Quillane
