/*
 * Builds the video message screen around one render texture. The studio camera draws into it, the
 * preview image shows it live, and the record button reads it back as video frames, so the child
 * sees what is being filmed. The caption sits on a canvas tied to the studio camera and thus
 * becomes part of the video, while the title and buttons belong to a separate screen canvas and
 * stay out of it. The play and save buttons act on the same RecordButton.
 */
#include "reading/video/VideoMessageScene.h"

#include "app/ShellUi.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioInput.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "reading/video/MessageVideoCanvas.h"
#include "reading/video/RecordButton.h"
#include "reading/video/VideoMessageLayout.h"

namespace Quillane {

namespace {

// The studio the in-game camera films, far to the right of what the screen's camera sees: a backdrop,
// Fenouil, and the caption drawn into the video.
Camera& BuildStudio(Scene& scene, SceneArt& art, const VideoMessageLayout& layout, const Texture& target) {
    GameObject& studio = GameObject::Create("Studio", scene);
    studio.transform().SetPosition({layout.studioX, 0, 0});
    // The width follows the video's shape: at 1280 × 720 it is 10 × 1280 / 720, about 17.8 units.
    // The background is asked for 5 percent wider, about 18.7, to leave a margin at the sides.
    const float high = 10, wide = high * static_cast<float>(layout.width) / static_cast<float>(layout.height);
    AddSprite(Child("Studio Background", studio.transform()), art.Get(layout.studioBackground, wide * 1.05f),
              0);
    AddSprite(Child("Performer", studio.transform(), {0, -0.6f, 0}),
              art.Get(layout.performer, layout.performerWidth), 1);

    // A child of the studio, so changing studioX moves the camera, the backdrop and the performer
    // together.
    GameObject& filming = Child("Studio Camera", studio.transform(), {0, 0, -10});
    auto& camera = filming.AddComponent<Camera>();
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor(LayoutColor(layout.backdrop.cameraColor));

    RectTransform& card = ShellUi::CreateCanvas(scene, "Message Canvas");
    auto* canvas = card.gameObject().GetComponent<Canvas>();
    // With the video's size as reference, canvas units are video pixels. At 1280 × 720 the caption
    // sits 288 above the centre, on a pill about 717 wide and 72 high. The label is about 691
    // wide, which leaves nearly 13 on either side of the text.
    canvas->SetReferenceResolution({static_cast<float>(layout.width), static_cast<float>(layout.height)});
    // Ties the canvas to the studio camera, which is what puts the caption in the filmed picture.
    canvas->SetTargetCamera(&camera);
    const float h = static_cast<float>(layout.height), w = static_cast<float>(layout.width);
    ShellUi::CreatePanel(card, "Caption Pill", LayoutColor(layout.recordColor), {0, 0.4f * h},
                         {0.56f * w, 0.1f * h});
    Text& caption =
        ShellUi::CreateLabel(card, "Caption", "", 40, Color::White, {0, 0.4f * h}, {0.54f * w, 0.1f * h});
    caption.SetBold(true);
    // A long name shrinks the text from 40 down to 20 at the least, to stay within the pill.
    caption.SetBestFit(true, 20, 40);
    auto& message = card.gameObject().AddComponent<MessageVideoCanvas>();
    message.m_firstNameText = caption;
    message.m_firstNameCaption = layout.caption;
    message._defaultFirstName = layout.defaultFirstName;
    // The label and texts are assigned after the component is added, so the caption is written
    // here rather than depending on when OnEnable runs.
    caption.SetText(message.Caption());
    return camera;
}

// Puts the player and its source on one object, so the caller needs to provide just an object and
// a clip path.
AudioPlayer& MakePlayer(GameObject& object, const std::string& clip) {
    auto& player = object.AddComponent<AudioPlayer>();
    player._source = object.AddComponent<AudioSource>();
    player._instruction = Resources::Load<AudioClip>(clip);
    return player;
}

} // namespace

void BuildVideoMessageScene(Scene& scene) {
    const auto layout = LoadActivityLayout<VideoMessageLayout>(VideoMessageLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);
    BuildActivityBackdrop(scene, art, layout.backdrop);
    BuildActivityHomeButton(scene, art, layout.home);

    // Created at the video's size, because RecordButton takes the writer's width and height from
    // this texture.
    const Texture target = Texture::CreateRenderTarget(layout.width, layout.height);
    Camera& studio = BuildStudio(scene, art, layout, target);

    RectTransform& screen = ShellUi::CreateCanvas(scene, "Video Message");
    Text& title =
        ShellUi::CreateLabel(screen, "Title", layout.title, 48, LayoutColor("#8A4A1C"), {0, 345}, {1000, 70});
    title.SetBold(true);
    // Keeps the video's proportions: 800 wide at 1280 × 720 gives 450 high. The white frame is 24
    // larger both ways, so it shows as a border of 12.
    const float previewHeight =
        layout.previewWidth * static_cast<float>(layout.height) / static_cast<float>(layout.width);
    ShellUi::CreatePanel(screen, "Preview Frame", Color::White, {0, layout.previewY},
                         {layout.previewWidth + 24, previewHeight + 24});
    RectTransform& preview =
        ShellUi::CreateRect(screen, "Preview", {0, layout.previewY}, {layout.previewWidth, previewHeight});
    auto& live = preview.gameObject().AddComponent<RawImage>();
    live.SetTexture(target);
    // The picture is for looking at, so it must not catch presses.
    live.SetRaycastTarget(false);

    // No onClick handler is attached here: recording follows the press and the release, which
    // RecordButton receives as pointer events on this same object.
    Button& record = ShellUi::CreateButton(screen, "RecordButton", "Enregistrer",
                                           LayoutColor(layout.recordColor), {0, -300}, {300, 96});
    GameObject& recordObject = record.gameObject();
    auto& button = recordObject.AddComponent<RecordButton>();
    button._image = recordObject.GetComponentInChildren<Image>();
    button._recordingColor = LayoutColor(layout.recordingColor);
    button._renderToTextureCamera = studio;
    button._renderTexture = target;
    button._framesPerSecond = layout.framesPerSecond;
    button._audioSource = recordObject.AddComponent<AudioSource>();
    button._squashBump = recordObject.AddComponent<SquashBump>();
    button._saveInstruction =
        MakePlayer(Child("Save Instruction", recordObject.transform()), layout.saveInstruction);
    GameObject& instruction = Child("Record Instruction", recordObject.transform());
    auto& spoken = instruction.AddComponent<AudioInstructions>();
    spoken._source = instruction.AddComponent<AudioSource>();
    spoken._instruction = Resources::Load<AudioClip>(layout.recordInstruction);
    button._recordInstruction = spoken;
    button._device = std::make_shared<SdlAudioInput>();

    Button& play = ShellUi::CreateButton(screen, "PlayButton", "Écouter", LayoutColor(layout.playColor),
                                         {-330, -300}, {260, 96});
    Button& save = ShellUi::CreateButton(screen, "SaveButton", "Garder", LayoutColor(layout.saveColor),
                                         {330, -300}, {260, 96});
    // The handlers hold a Ref and test it on each click, so a click does nothing once the Ref is
    // empty.
    Ref<RecordButton> recorder(button);
    play.onClick.Subscribe([recorder] {
        if (recorder) recorder->PlayRecordedSentence();
    });
    save.onClick.Subscribe([recorder] {
        if (recorder) recorder->SaveVideo();
    });
    Text& saved = ShellUi::CreateLabel(screen, "Saved", layout.savedText, 36, LayoutColor(layout.saveColor),
                                       {0, -220}, {900, 50});
    saved.SetBold(true);
    button._savedVideoFeedback = saved.gameObject();
    // Hidden until RecordButton shows it after a successful save. The end of the next recording
    // hides it again.
    saved.gameObject().SetActive(false);
}

} // namespace Quillane
