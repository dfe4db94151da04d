/*
 * Builds the clear, end and screenshot buttons, then the snapshot objects that ScreenshotButton
 * works on. Clear and end call straight into DrawLine. The camera button calls ScreenshotButton,
 * which receives its sound, its width and its four renderers here.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "games/paint/DrawLine.h"
#include "games/paint/PaintLayout.h"
#include "games/paint/PaintSceneParts.h"
#include "games/paint/PaintSortingOrders.h"
#include "games/paint/ScreenshotButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

namespace {

GameObject& Button(Scene& scene, SceneArt& art, const char* name, const PaintButtonLayout& at,
                   std::function<void()> action) {
    GameObject& object = GameObject::Create(name, scene);
    object.transform().SetLocalPosition(at.position.ToVector3());
    AddSprite(object, art.Get(at.picture, at.width), PaintSortingOrders::Buttons);
    WorldButton& button = object.AddComponent<WorldButton>();
    // The touch area is a square of the picture's width, whatever the picture's height.
    button.size = {at.width, at.width};
    button.onClick = std::move(action);
    return object;
}

} // namespace

ScreenshotButton& BuildPaintButtons(Scene& scene, SceneArt& art, DrawLine& page,
                                    const PaintButtonsLayout& layout) {
    // The click actions outlive this call, so they hold a Ref and test it before use instead of
    // keeping the plain reference.
    Ref<DrawLine> owner(page);
    Button(scene, art, "ClearButton", layout.clear, [owner] {
        if (owner) owner->ClearScreen();
    });
    Button(scene, art, "EndButton", layout.end, [owner] {
        if (owner) owner->PaintEnd();
    });

    // Created without an action because ScreenshotButton is added to this same object, so the
    // click can be set only once both exist.
    GameObject& camera = Button(scene, art, "ScreenshotButton", layout.camera, nullptr);
    ScreenshotButton& screenshot = camera.AddComponent<ScreenshotButton>();
    Ref<ScreenshotButton> shooter(screenshot);
    camera.GetComponent<WorldButton>()->onClick = [shooter] {
        if (shooter) shooter->OnClick();
    };
    screenshot._screenshotSoundPlayer._audioSource = camera.AddComponent<AudioSource>();
    // A layout without a shutter sound loads nothing and leaves the clip unset.
    if (!layout.shutter.empty())
        screenshot._screenshotSoundPlayer._screenshotSFX = Resources::Load<AudioClip>(layout.shutter);
    screenshot.snapshotWidth = layout.snapshotWidth;

    // The polaroid: a dark backing, the white frame, the picture, and the flash over the whole screen.
    GameObject& snapshot = GameObject::Create("Snapshot", scene);
    snapshot.transform().SetLocalPosition(layout.snapshot.ToVector3());
    // The frame is 15% wider than the picture, which leaves a border: a snapshot 4 units wide gets
    // a frame of 4.6.
    const float frameWidth = layout.snapshotWidth * 1.15f;
    // The backing uses the frame's own picture at the same size, shifted right and down so that
    // its edge shows from behind.
    screenshot.imageBackGround =
        AddSprite(Child("ImageBackground", snapshot.transform(), {0.12f, -0.12f, 0}),
                  art.Get(layout.polaroid, frameWidth), PaintSortingOrders::Snapshot);
    screenshot.polaroideFrame =
        AddSprite(Child("PolaroidFrame", snapshot.transform()), art.Get(layout.polaroid, frameWidth),
                  PaintSortingOrders::Snapshot + 1);
    // The sprite stays empty here, since there is no picture before a screenshot. It sits 0.2
    // above the frame's centre, which leaves a deeper border at the bottom.
    screenshot.image = AddSprite(Child("Image", snapshot.transform(), {0, 0.2f, 0}), Sprite{},
                                 PaintSortingOrders::Snapshot + 2);
    GameObject& splash = GameObject::Create("WhiteSplash", scene);
    // The flash is a separate object at the scene's origin, not a child of the snapshot, and takes
    // the highest of the four orders so that it covers the polaroid.
    screenshot.WhiteSplash = AddSprite(splash, art.Get(layout.splash, 24), PaintSortingOrders::Snapshot + 3);
    return screenshot;
}

} // namespace Quillane
