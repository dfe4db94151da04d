/*
 * Builds a three-bone character from JSON and checks how its bones, slots, skins and clips behave.
 * The text is parsed into a record, SkeletonData::Build turns the record into shared data while
 * asking a callback for pictures, and SetData creates the bone objects and slot renderers that the
 * tests inspect. Tests of the live character make their own rig, so a changed skin or attachment
 * does not reach the next test. Where a message is expected, the log capture is created before the
 * faulty call, because it has to be listening when the message is written.
 */
#include <gtest/gtest.h>

#include <map>

#include "AnimRig.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/LogCapture.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

// A character with a hat and a tail; the "PussInBoots" skin has its own hat only.
constexpr const char* Character = R"({
    "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 1},
              {"name": "head", "parent": "hip", "y": 2, "rotation": 10}],
    "slots": [{"name": "tail", "bone": "hip", "attachment": "tail"},
              {"name": "body", "bone": "hip", "attachment": "body"},
              {"name": "hatFront", "bone": "head", "attachment": "hatFront"}],
    "skins": [{"name": "default", "attachments": [
                  {"slot": "tail", "name": "tail", "sprite": "tail"},
                  {"slot": "body", "name": "body", "sprite": "body"},
                  {"slot": "hatFront", "name": "hatFront", "sprite": "hat", "x": 0.5, "rotation": 5},
                  {"slot": "hatFront", "name": "hatBack", "sprite": "hatBack"}]},
              {"name": "PussInBoots", "attachments": [{"slot": "hatFront", "name": "hatFront", "sprite": "pussHat"}]}]})";

// Puts a Skeleton on the animation rig's root object and gives it the character above. The base
// class is constructed first, so root exists when the skeleton member adds its component, and the
// pictures are filled before Build asks for them.
struct SkeletonRig : Testing::AnimRig {
    // The transparent comparator lets find take a string_view without building a std::string
    // first.
    std::map<std::string, Sprite, std::less<>> pictures;
    Skeleton& skeleton = root.AddComponent<Skeleton>();

    SkeletonRig() {
        // Shades run 10, 20 and so on up to 60, so no two pictures share a pixel colour and a
        // mixed-up sprite cannot look like the right one.
        std::uint8_t shade = 10;
        for (const char* name : {"tail", "body", "hat", "hatBack", "pussHat", "red"}) {
            pictures[name] = Sprite::Create(Texture::FromPixels(1, 1, {shade, 0, 0, 255}));
            shade = static_cast<std::uint8_t>(shade + 10);
        }
        skeleton.SetData(
            SkeletonData::Build(Parse<SkeletonRecord>(Character), "fox", [this](std::string_view path) {
                // Uses find rather than the subscript operator, which would insert an entry for an
                // unknown path. Such a path gives an empty Sprite.
                const auto found = pictures.find(path);
                return found == pictures.end() ? Sprite{} : found->second;
            }));
    }
    // The slot must exist in the character, since the renderer pointer is dereferenced without a
    // check.
    const Sprite& Shown(std::string_view slot) const { return skeleton.FindSlotRenderer(slot)->sprite(); }
};

TEST(Skeleton, BonesAreNestedObjectsInTheSetupPoseAndSlotsDrawInOrder) {
    SkeletonRig rig;
    Transform* head = rig.skeleton.FindBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head, rig.root.transform().Find("root/hip/head"));
    // The hip's 1 plus the head's own 2; the root adds nothing and neither parent is rotated.
    EXPECT_FLOAT_EQ(head->position().y, 3);
    EXPECT_FLOAT_EQ(head->localRotation(), 10);
    // The sorting order is the slot's place in the JSON list: tail 0, body 1, hatFront 2.
    EXPECT_EQ(rig.skeleton.FindSlotRenderer("tail")->sortingOrder(), 0);
    EXPECT_EQ(rig.skeleton.FindSlotRenderer("hatFront")->sortingOrder(), 2);
    EXPECT_NE(rig.root.GetComponent<SortingGroup>(), nullptr);
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["hat"]);
    const Transform& hat = rig.skeleton.FindSlotRenderer("hatFront")->transform();
    EXPECT_FLOAT_EQ(hat.localPosition().x, 0.5f) << "the attachment's placement on its bone";
    EXPECT_FLOAT_EQ(hat.localRotation(), 5);
}

TEST(Skeleton, AttachmentsSwapByNameAndAnEmptyNameHidesTheSlot) {
    SkeletonRig rig;
    // One slot may hold several attachments. The default skin lists hatFront and hatBack for this
    // slot, and only one is shown at a time.
    EXPECT_TRUE(rig.skeleton.SetAttachment("hatFront", "hatBack"));
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["hatBack"]);
    EXPECT_EQ(rig.skeleton.GetAttachment("hatFront"), "hatBack");
    // Hiding by an empty name counts as success, and the renderer stays in place but disabled.
    EXPECT_TRUE(rig.skeleton.SetAttachment("tail", ""));
    EXPECT_FALSE(rig.skeleton.FindSlotRenderer("tail")->enabled());
    // One call undoes both changes: the tail is shown again and the front hat replaces the back
    // one.
    rig.skeleton.SetSlotsToSetupPose();
    EXPECT_TRUE(rig.skeleton.FindSlotRenderer("tail")->enabled());
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["hat"]);
}

// One rejected request and a part of the message it must log.
struct UnknownCase {
    const char* slot;
    const char* attachment;
    const char* logged;
};

class UnknownNames : public testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownNames, AreReportedAndChangeNothing) {
    const UnknownCase c = GetParam();
    SkeletonRig rig;
    // Starts after the rig is built, so the message found can only come from the SetAttachment
    // call.
    LogCapture capture;
    EXPECT_FALSE(rig.skeleton.SetAttachment(c.slot, c.attachment));
    EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
    // Checked in the wing case too: a refused request must leave the other slots alone as well.
    EXPECT_EQ(rig.skeleton.GetAttachment("hatFront"), "hatFront");
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["hat"]);
}

// The last case matters most: "tail" is a real attachment, but of another slot, so names are
// looked up per slot and not across the whole skin.
INSTANTIATE_TEST_SUITE_P(Names, UnknownNames,
                         testing::Values(UnknownCase{"wing", "hatFront", "no slot 'wing'"},
                                         UnknownCase{"hatFront", "crown", "has no attachment 'crown'"},
                                         UnknownCase{"hatFront", "tail", "has no attachment 'tail'"}));

TEST(Skeleton, ASkinFallsBackToTheDefaultSkinAndAnUnknownSkinIsReported) {
    SkeletonRig rig;
    EXPECT_TRUE(rig.skeleton.SetSkin("PussInBoots"));
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["pussHat"]);
    // PussInBoots has no entry for the body, so the picture comes from the default skin.
    EXPECT_EQ(rig.Shown("body"), rig.pictures["body"]);
    LogCapture capture;
    EXPECT_FALSE(rig.skeleton.SetSkin("Pirate"));
    EXPECT_TRUE(capture.Contains("no skin 'Pirate'"));
    // The failed call keeps the skin set before it and does not drop back to the default.
    EXPECT_EQ(rig.skeleton.skin()->name(), "PussInBoots");
}

TEST(Skeleton, ACostumeIsACopyOfTheDefaultSkinWithPicturesReplacedUnderTheirNames) {
    SkeletonRig rig;
    const std::shared_ptr<const SkeletonData>& data = rig.skeleton.data();
    // Copies the default skin under a new name, so the edits below do not reach the skin held by
    // the shared data.
    auto costume = std::make_shared<Skin>("Template skin", *data->defaultSkin());
    const int slot = data->FindSlot("hatFront");
    // A copy of the whole attachment: its x of 0.5 and rotation of 5 travel along, and only the
    // sprite is exchanged.
    SkeletonAttachment hat = *costume->GetAttachment(slot, "hatFront");
    hat.sprite = rig.pictures["red"];
    // No name is passed separately. The copy still carries "hatFront", so it takes the place of
    // the old entry.
    costume->SetAttachment(slot, hat);
    rig.skeleton.SetSkin(costume);
    EXPECT_EQ(rig.Shown("hatFront"), rig.pictures["red"]);
    EXPECT_FLOAT_EQ(rig.skeleton.FindSlotRenderer("hatFront")->transform().localPosition().x, 0.5f);
    EXPECT_EQ(rig.Shown("tail"), rig.pictures["tail"]);
    EXPECT_EQ(data->defaultSkin()->GetAttachment(slot, "hatFront")->sprite, rig.pictures["hat"])
        << "the shared default skin is untouched";
}

TEST(Skeleton, ClipsDriveBonesByPathAndTheSetupPoseComesBack) {
    SkeletonRig rig;
    // The path begins at the bone called root, below the object that carries the skeleton, just
    // like the path given to Find in the first test.
    rig.AddClip("Nod", R"({"duration": 1, "curves": [{"path": "root/hip/head", "property": "localRotation",
                             "keys": [{"time": 0, "value": 10}, {"time": 1, "value": 30}]}]})");
    rig.UseController(R"({"states": [{"name": "Nod", "clip": "Nod"}]})");
    rig.animator.Advance(0.5f);
    // Half a second into a one-second clip is midway between the keys 10 and 30.
    EXPECT_FLOAT_EQ(rig.skeleton.FindBone("head")->localRotation(), 20);
    rig.skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(rig.skeleton.FindBone("head")->localRotation(), 10);

    // Another character: the animator drives the new bones, not the old ones waiting for destruction.
    Transform* oldHead = rig.skeleton.FindBone("head");
    // Setting the same data again still builds new bone objects, which is enough to stand for a
    // change of character.
    rig.skeleton.SetData(rig.skeleton.data());
    // Starts at 0.5 of the clip and poses the bones at once, with no Advance in between.
    rig.animator.Play("Nod", 0.5f);
    EXPECT_NE(rig.skeleton.FindBone("head"), oldHead);
    EXPECT_FLOAT_EQ(rig.skeleton.FindBone("head")->localRotation(), 20);
    // The setup pose left the old head at 10. A binding that still pointed to it would have turned
    // it to 20.
    EXPECT_FLOAT_EQ(oldHead->localRotation(), 10);
}

// Each of the four faults costs one log line: arm names a parent that is only listed after it,
// body appears twice, the wing slot names an unknown bone, and the wing attachment names the slot
// that was just dropped. The sound parts around them are kept.
TEST(SkeletonData, FaultyPartsAreLoggedAndLeftOut) {
    LogCapture capture;
    const auto data = SkeletonData::Build(Parse<SkeletonRecord>(R"({
        "bones": [{"name": "arm", "parent": "body"}, {"name": "body"}, {"name": "body"}],
        "slots": [{"name": "wing", "bone": "nowhere"}, {"name": "belly", "bone": "body"}],
        "skins": [{"name": "default", "attachments": [{"slot": "wing", "name": "wing"}]}]})"),
                                          "broken", [](std::string_view) { return Sprite{}; });
    ASSERT_EQ(data->bones().size(), 1u);
    EXPECT_EQ(data->bones()[0].name, "body");
    ASSERT_EQ(data->slots().size(), 1u);
    EXPECT_EQ(data->slots()[0].name, "belly");
    EXPECT_TRUE(data->defaultSkin()->attachments().empty());
    EXPECT_EQ(capture.lines().size(), 4u);
}

} // namespace
} // namespace Quillane
