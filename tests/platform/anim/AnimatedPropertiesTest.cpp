/*
 * Plays clips whose curves drive colours, sprites, active flags, a registered float and scale,
 * then reads the values back from the components. PropertyRig extends the shared rig with the
 * target objects and one clip that covers these kinds of property. The other tests check what
 * happens when a target lacks the property and when a curve in the record is faulty.
 */
#include <gtest/gtest.h>

#include "AnimRig.h"
#include "platform/core/LogCapture.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

using Testing::AnimRig;

// A face whose mouth index is animated as a float property.
class Face : public Component {
public:
    int mouth = 0;
};

Sprite Picture(std::uint8_t red) {
    return Sprite::Create(Texture::FromPixels(1, 1, {red, 0, 0, 255}));
}

// The base rig is complete before these members are initialised, so Child and root can be used in
// their initialisers.
struct PropertyRig : AnimRig {
    GameObject& eye = Child("Head/Eye");
    SpriteRenderer& eyeRenderer = eye.AddComponent<SpriteRenderer>();
    GameObject& badge = GameObject::CreateWithTransform<RectTransform>("Badge");
    Image& badgeImage = badge.AddComponent<Image>();
    Face& face = root.AddComponent<Face>();
    Sprite open = Picture(10), closed = Picture(20);

    PropertyRig() {
        badge.transform().SetParent(&root.transform(), false);
        // Makes "mouth" a known float property of Face before the animator is given a clip that
        // uses it. The cast truncates, so 1.9 would give mouth 1.
        AnimatedFloatRegistry::Register<Face>(
            "mouth", [](Face& target, float value) { target.mouth = static_cast<int>(value); });
        const auto record = Parse<AnimationClipRecord>(R"({"duration": 2, "curves": [
            {"path": "Head/Eye", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 0}]},
            {"path": "Head/Eye", "property": "sprite", "keys": [{"time": 0, "sprite": "eye/open"}, {"time": 1, "sprite": "eye/closed"}]},
            {"path": "Badge", "property": "color.g", "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 0}]},
            {"path": "Badge", "property": "sprite", "keys": [{"time": 1.5, "sprite": "eye/closed"}]},
            {"path": "Head", "property": "active", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
            {"path": "", "property": "mouth", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 4}]},
            {"path": "", "property": "localScale.y", "interpolation": "step", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 2}]}]})");
        // Built directly instead of through AddClip because the sprite curves need a resolver. Any
        // path other than "eye/open" gives the closed picture.
        clips["Blink"] = AnimationClip::Build(
            record, "Blink", [this](std::string_view path) { return path == "eye/open" ? open : closed; });
        UseController(R"({"states": [{"name": "Blink", "clip": "Blink"}]})");
    }
};

TEST(AnimatedProperties, ColoursSpritesActiveFlagsFloatsAndScalesFollowTheirCurves) {
    PropertyRig rig;
    // A quarter of the two-second curves: alpha and green fall from 1 to 0.75, and the mouth rises
    // from 0 to 4 × 0.25 = 1.
    rig.animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(rig.eyeRenderer.color().a, 0.75f);
    EXPECT_FLOAT_EQ(rig.eyeRenderer.color().r, 1) << "other channels are kept";
    EXPECT_EQ(rig.eyeRenderer.sprite(), rig.open);
    EXPECT_FLOAT_EQ(rig.badgeImage.color().g, 0.75f);
    EXPECT_EQ(rig.badgeImage.sprite(), rig.closed) << "a single key holds from the start";
    EXPECT_TRUE(rig.eye.activeInHierarchy());
    EXPECT_EQ(rig.face.mouth, 1);
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().y, 1);

    // Now at 1.5 s, past the keys at 1 s: the sprite, the active flag and the stepped scale have
    // switched, and the mouth is at 4 × 0.75 = 3.
    rig.animator.Advance(1);
    EXPECT_EQ(rig.eyeRenderer.sprite(), rig.closed);
    EXPECT_FALSE(rig.Child("Head").activeSelf());
    EXPECT_EQ(rig.face.mouth, 3);
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().y, 2);
}

TEST(AnimatedProperties, APropertyTheObjectLacksIsLoggedOnce) {
    AnimRig rig;
    rig.Child("Plain");
    rig.AddClip("Fade", R"({"duration": 1, "loop": true, "curves": [
        {"path": "Plain", "property": "color.a", "keys": [{"time": 0, "value": 1}]},
        {"path": "Plain", "property": "wobble", "keys": [{"time": 0, "value": 1}]}]})");
    LogCapture capture;
    rig.UseController(R"({"states": [{"name": "Fade", "clip": "Fade"}]})");
    // Six steps of 0.5 s take the looping clip through three passes, yet each of the two unusable
    // curves may log one line in all.
    rig.Run(3, 6);
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("colour or sprite"));
    EXPECT_TRUE(capture.Contains("'wobble'"));
}

TEST(AnimatedProperties, AFaultyCurveIsLeftOutAndTheClipKept) {
    LogCapture capture;
    // Three curves are rejected, with one log line each: A for its own interpolation, B for that
    // of a key, C for its empty property. D alone remains and sets the duration.
    const auto clip = AnimationClip::Build(Parse<AnimationClipRecord>(R"({"curves": [
        {"path": "A", "property": "localRotation", "interpolation": "bouncy", "keys": [{"time": 0, "value": 1}]},
        {"path": "B", "property": "localRotation", "keys": [{"time": 0}, {"time": 1, "interpolation": "wobbly"}]},
        {"path": "C", "property": "", "keys": [{"time": 0}]},
        {"path": "D", "property": "localRotation", "keys": [{"time": 0}, {"time": 3, "value": 1}]}]})"),
                                           "Faulty");
    ASSERT_EQ(clip->curves().size(), 1u);
    EXPECT_EQ(clip->curves()[0].path, "D");
    EXPECT_FLOAT_EQ(clip->duration(), 3) << "the duration follows the last key";
    EXPECT_EQ(capture.lines().size(), 3u);
}

} // namespace
} // namespace Quillane
