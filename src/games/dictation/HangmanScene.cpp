#include "games/dictation/HangmanScene.h"

#include "app/ContentPicture.h"
#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/OnMainImageClick.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaLetterFit.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaParticleAttractor.h"
#include "games/dictation/PeaParticles.h"
#include "games/dictation/PeaPodParticles.h"
#include "games/dictation/PeaPoolManager.h"
#include "games/dictation/PeaRefuseAnim.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodEndWordDisplay.h"
#include "games/dictation/PeapodHintGiver.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/PodFrameAnim.h"
#include "games/dictation/PodShake.h"
#include "games/dictation/WordPicture.h"
#include "games/framework/ActivityMascot.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "ui/TweenPosition.h"

#include <map>
#include <sstream>

namespace Quillane {

namespace {

constexpr float PixelsPerUnit = 100;
constexpr Color Ink{0x1E / 255.0f, 0x23 / 255.0f, 0x40 / 255.0f, 1};
constexpr Color Cream{0xFB / 255.0f, 0xF5 / 255.0f, 0xE9 / 255.0f, 1};
constexpr Color Orange{1.0f, 0xA3 / 255.0f, 0, 1};

// Layout of the scene, in world units on a camera 10 units high.
constexpr Vector3 PicturePosition{0, 2.45f, 0};
constexpr Vector3 PodPosition{0, -0.15f, 0};
constexpr Vector3 PeasPosition{0, -3.2f, 0};
constexpr Vector3 MascotPosition{-6.1f, -2.6f, 0};
constexpr float SlotWidth = 1.4f;
constexpr float PodEndWidth = 1.0f;
constexpr float PeaSize = 1.1f;

// A picture of the content tree rasterized for the world size it is drawn at; cached for the
// scene's many peas and slots.
Sprite Art(const std::string& path, float worldWidth, Vector2 pivot = {0.5f, 0.5f}) {
    static std::map<std::pair<std::string, int>, Texture> cache;
    const int width = static_cast<int>(worldWidth * PixelsPerUnit);
    Texture& texture = cache[{Resources::root().string() + "/" + path, width}];
    if (!texture) texture = LoadContentPicture(path, width);
    Sprite sprite = Sprite::Create(texture, PixelsPerUnit, pivot);
    return sprite;
}

GameObject& Child(const char* name, Transform& parent, Vector3 local = {}) {
    GameObject& object = GameObject::Create(name, parent.gameObject().scene());
    object.transform().SetParent(&parent, false);
    object.transform().SetLocalPosition(local);
    return object;
}

SpriteRenderer& AddSprite(GameObject& object, Sprite sprite, int order) {
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

PeapodSlot& MakeSlot(const char* name, Transform& parent) {
    GameObject& object = Child(name, parent);
    PeapodSlot& slot = object.AddComponent<PeapodSlot>();
    slot.background = AddSprite(object, Art("UI/Dictation/slot", SlotWidth), -8);
    slot.circle = AddSprite(Child("Circle", object.transform()), Art("UI/Dictation/slot_circle", 1.0f), -7);
    slot.peaAnchor = Child("PeaAnchor", object.transform()).transform();
    return slot;
}

Pea& MakePea(Transform& parent) {
    // Made inactive so that the pea wakes with its parts wired; the pool shows it.
    GameObject& object = Child("Pea", parent);
    object.SetActive(false);
    Pea& pea = object.AddComponent<Pea>();
    pea.movement = object.AddComponent<PeaMovement>();
    pea.movement->radius = PeaSize * 0.55f;
    pea.bump = object.AddComponent<SquashBump>();
    pea.refuseAnim = object.AddComponent<PeaRefuseAnim>();
    pea.whiteStroke =
        AddSprite(Child("Stroke", object.transform()), Art("UI/Dictation/pea_stroke", PeaSize * 1.12f), 0);
    pea.background = AddSprite(Child("Background", object.transform()), Art("UI/Dictation/pea", PeaSize), 1);
    GameObject& text = Child("Grapheme", object.transform(), {0, 0.04f, 0});
    TextMesh& mesh = text.AddComponent<TextMesh>();
    mesh.SetFont("Andika");
    mesh.SetBold(true);
    mesh.SetCharacterSize(0.95f);
    mesh.SetColor(Ink);
    mesh.SetSortingOrder(2);
    text.AddComponent<PeaLetterFit>();
    pea.textMesh = mesh;
    pea.backgroundColor1 = {0.80f, 0.90f, 0.66f, 1}; // light leaf greens
    pea.backgroundColor2 = {0.62f, 0.81f, 0.47f, 1};
    pea.backgroundGrey = {0.80f, 0.80f, 0.80f, 1};
    return pea;
}

} // namespace

void BuildHangmanScene(Scene& scene) {
    AudioClip::RegisterResourceLoader();

    GameObject& cameraObject = GameObject::Create("Main Camera", scene);
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(Cream);

    GameObject& background = GameObject::Create("Garden", scene);
    SpriteRenderer& garden = AddSprite(background, Art("UI/Dictation/background", 17.0f), -100);
    (void)garden;

    // The progress gauge along the top.
    GameObject& gauge = GameObject::Create("Progress", scene);
    gauge.transform().SetLocalPosition({0, 4.4f, 0});
    AddSprite(gauge, Art("UI/Dictation/gauge_track", 6.0f), 20);
    GameObject& fill = Child("Fill", gauge.transform(), {-2.92f, 0, 0});
    AddSprite(fill, Art("UI/Dictation/gauge_fill", 5.84f, {0, 0.5f}), 21);
    fill.transform().SetLocalScale({0, 1, 1});
    QuestProgressJaugeView& jauge = gauge.AddComponent<QuestProgressJaugeView>();
    jauge.fill = fill.transform();

    // The word's picture in its frame; a tap says the word again.
    GameObject& pictureObject = GameObject::Create("WordPicture", scene);
    pictureObject.transform().SetLocalPosition(PicturePosition);
    SpriteRenderer& frame =
        AddSprite(Child("Frame", pictureObject.transform()), Art("UI/Dictation/word_frame", 2.9f), 10);
    WordPicture& picture = pictureObject.AddComponent<WordPicture>();
    picture.boxSize = 2.2f;
    GameObject& pictureSprite = Child("Picture", pictureObject.transform());
    picture.sprite = AddSprite(pictureSprite, {}, 11);
    TextMesh& emoji = Child("Emoji", pictureObject.transform(), {0, -0.05f, 0}).AddComponent<TextMesh>();
    emoji.SetSortingOrder(11);
    emoji.SetFont("Emoji");
    picture.emoji = emoji;
    SquashBump& pictureBump = pictureObject.AddComponent<SquashBump>();
    OnMainImageClick& pictureClick = pictureObject.AddComponent<OnMainImageClick>();
    pictureClick.radius = 1.4f;

    // The pod.
    GameObject& podObject = GameObject::Create("Peapod", scene);
    podObject.transform().SetLocalPosition(PodPosition);
    Peapod& pod = podObject.AddComponent<Peapod>();
    pod.audioSource = podObject.AddComponent<AudioSource>();
    pod.wordImage = picture;
    pod.wordImageBackground = frame;
    pod.defaultImage = "WorldWideImages/default";
    pod._peapodSlotColors = {Orange, Color::White, {0.96f, 0.93f, 0.85f, 1}};
    pictureClick.peapod = pod;
    HangmanSetter& setter = podObject.AddComponent<HangmanSetter>();
    pod._hangmanSetter = setter;
    PeapodHintGiver& hints = podObject.AddComponent<PeapodHintGiver>();
    hints._wordImageBump = pictureBump;
    hints._peapod = pod;
    setter._hintGiver = hints;

    GameObject& container = Child("Container", podObject.transform());
    PeapodTransitionAnim& anim = container.AddComponent<PeapodTransitionAnim>();
    anim.squashBump = container.AddComponent<SquashBump>();
    anim.shakeAnim = container.AddComponent<PodShake>();
    anim.peapod = pod;
    pod.anim = anim;

    const std::vector<Sprite> endFrames = {Art("UI/Dictation/pod_end_0", PodEndWidth * 1.2f),
                                           Art("UI/Dictation/pod_end_1", PodEndWidth * 1.2f)};
    const auto makeEnd = [&](const char* name, bool mirrored) -> SpriteRenderer& {
        GameObject& end = Child(name, container.transform());
        SpriteRenderer& renderer = AddSprite(end, endFrames[0], -9);
        renderer.SetFlipX(mirrored);
        PodFrameAnim& frames = end.AddComponent<PodFrameAnim>();
        frames.target = renderer;
        frames.frames = endFrames;
        anim.anims.emplace_back(frames);
        return renderer;
    };
    SpriteRenderer& left = makeEnd("ClosedLeft", false);
    SpriteRenderer& right = makeEnd("ClosedRight", true);
    anim._start = {left, left.gameObject().AddComponent<TweenPosition>()};
    anim._end = {right, right.gameObject().AddComponent<TweenPosition>()};
    anim.closedMiddle =
        AddSprite(Child("ClosedMiddle", container.transform()), Art("UI/Dictation/pod_middle", 1.0f), -10);

    GameObject& viewObject = Child("View", container.transform());
    PeapodView& view = viewObject.AddComponent<PeapodView>();
    view.offsetPosition = 0; // the slots' pivots are their centres
    view.startSlot = MakeSlot("StartSlot", viewObject.transform());
    view.endSlot = MakeSlot("EndSlot", viewObject.transform());
    view.middleSlotTemplate = [](Transform& parent) -> PeapodSlot& { return MakeSlot("MiddleSlot", parent); };
    pod.view = view;
    const float openOffset = SlotWidth / 2 + PodEndWidth / 2 - 0.05f;
    anim.openedLeft =
        Child("OpenedLeft", view.startSlot->transform(), {-openOffset, 0, 0}).AddComponent<SpriteRenderer>();
    anim.openedRight =
        Child("OpenedRight", view.endSlot->transform(), {openOffset, 0, 0}).AddComponent<SpriteRenderer>();

    // The word written out on the pod.
    GameObject& written = Child("WrittenWord", podObject.transform());
    written.transform().SetLocalScale({0.66f, 0.66f, 1});
    PeapodEndWordDisplay& display = written.AddComponent<PeapodEndWordDisplay>();
    SpriteRenderer& labelRenderer = AddSprite(Child("Label", written.transform()), {}, 30);
    labelRenderer.SetSize({2.1f, 2.0f});
    display.background = labelRenderer;
    // The label drawn at the word's width: a cream card with a green border, like the picture's frame.
    display.backgroundForSize = [](Vector2 size) {
        constexpr float scale = 0.66f * PixelsPerUnit; // the written word's scale, in texture pixels
        const int w = static_cast<int>(size.x * scale), h = static_cast<int>(size.y * scale);
        std::ostringstream svg;
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\" viewBox=\"0 0 " << w << ' ' << h << "\"><rect x=\"5\" y=\"5\" width=\"" << w - 10
            << "\" height=\"" << h - 10 << "\" rx=\"" << h / 3
            << "\" fill=\"#FFFDF7\" stroke=\"#6BAA43\" stroke-width=\"8\"/></svg>";
        return Sprite::Create(Texture::FromSvgData(svg.str(), w, h), scale);
    };
    labelRenderer.SetSprite(display.backgroundForSize({2.1f, 2.0f})); // its height stays
    TextMesh& word = Child("Text", written.transform(), {0, 0.08f, 0}).AddComponent<TextMesh>();
    word.SetFont("Andika");
    word.SetCharacterSize(1.35f);
    word.SetColor(Ink);
    word.SetSortingOrder(31);
    display.textMesh = word;
    display.peapod = pod;
    anim.endWordDisplay = display;
    written.SetActive(false);

    // Sparkles from the pod to the peas.
    GameObject& sparkles = Child("Sparkles", podObject.transform());
    PeaParticles& particles = sparkles.AddComponent<PeaParticles>();
    particles.sprite = Art("UI/Dictation/sparkle", 0.5f);
    particles.size = 0.5f;
    PeaParticleAttractor& attractor = sparkles.AddComponent<PeaParticleAttractor>();
    attractor.particles = particles;
    PeaPodParticles& podParticles = sparkles.AddComponent<PeaPodParticles>();
    podParticles._peaParticles = particles;
    podParticles._pearParticleAttractor = attractor;
    pod._particles = podParticles;

    // The peas.
    GameObject& spawnerObject = GameObject::Create("PeaSpawner", scene);
    spawnerObject.transform().SetLocalPosition(PeasPosition);
    PeaSpawner& spawner = spawnerObject.AddComponent<PeaSpawner>();
    spawner.audioSourceSFX = spawnerObject.AddComponent<AudioSource>();
    // Wider than the defaults: the peas here are big enough for small fingers and must not touch.
    spawner._configuration._zoneSizeX = {3.5f, 10.0f};
    spawner._configuration._zoneSizeY = 1.5f;
    spawner._configuration._randomizeFactor = 0.15f;
    PeaPoolManager& pool = spawnerObject.AddComponent<PeaPoolManager>();
    pool.peaTemplate = [](Transform& parent) -> Pea& { return MakePea(parent); };
    spawner._pool = pool;
    setter._peaSpawner = spawner;

    // Fenouil: a tap repeats the word; he cheers when a word is written.
    GameObject& mascotObject = GameObject::Create("Fenouil", scene);
    mascotObject.transform().SetLocalPosition(MascotPosition);
    AddSprite(mascotObject, Art("Mascot/fenouil", 2.4f), 40);
    ActivityMascot& mascot = mascotObject.AddComponent<ActivityMascot>();
    mascot.audioSource = mascotObject.AddComponent<AudioSource>();
    mascot.bump = mascotObject.AddComponent<SquashBump>();
    mascot.radius = 1.4f;
    mascot.leftMargin = MascotPosition.x + 8; // 1.9 units in from the left edge

    GameObject& managerObject = GameObject::Create("HangmanLevelManager", scene);
    HangmanLevelManager& manager = managerObject.AddComponent<HangmanLevelManager>();
    manager._audioSource = managerObject.AddComponent<AudioSource>();
    manager._progressDisplay = jauge;
    manager._peapod = pod;
    manager._instruction = Resources::Load<AudioClip>("GameSounds/Avatar/Hangman/consigne_hangman");
    setter._levelManager = manager;
    anim.levelManager = manager;
}

} // namespace Quillane
