// Dressing the avatar from the shipped costumes: the worn pieces of the profile put on at start (a set
// the list lacks gives the default piece), a plump animal's body, a costume tail hiding the animal's
// own, a piece put on being recorded on the profile, the order the worn pieces are kept in, and the
// character chosen without a profile kept on the device.

#include "AvatarFixture.h"

#include "app/AvatarsList.h"
#include "avatar/AvatarSetter.h"
#include "avatar/AvatarSkin.h"
#include "backend/Profile.h"
#include "platform/anim/Skeleton.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

namespace Quillane {
namespace {

class AvatarSkinTest : public AvatarFixture {
protected:
    // A guest child, so that nothing goes to a backend.
    std::shared_ptr<Profile> Child() {
        auto child = Profile::Create(3, "Léa", 5);
        Account& account = Account::Singleton();
        account.CanLoadHub = false;
        account.AddProfile(child);
        account.SetCurrentProfile(child, true);
        return child;
    }
    Skeleton& skeleton() { return *avatar().GetComponent<Skeleton>(); }
    AvatarSetter& setter() { return *avatar().GetComponent<AvatarSetter>(); }
    // Whether the slot shows that picture.
    bool Shows(const char* slot, const std::string& picture) {
        const SpriteRenderer* renderer = skeleton().FindSlotRenderer(slot);
        const auto sprite = Resources::Load<Sprite>(picture);
        return renderer && sprite && renderer->enabled() && renderer->sprite().texture == sprite->texture;
    }
    const SkinItem& Piece(ESkinSetType set, ESkinItemTarget slot) {
        const auto found = FindSkinSet(avatar().skin->skinSetList->Sets(), set);
        EXPECT_TRUE(found);
        return *found->GetItem(slot);
    }
};

TEST_F(AvatarSkinTest, TheProfilesWornPiecesArePutOnAtStart) {
    auto child = Child();
    child->Avatar.Customizations[ESkinItemTarget::Head] = ESkinSetType::Christmas;
    child->Avatar.Customizations[ESkinItemTarget::Legs] = ESkinSetType::PussInBoots;
    child->Avatar.Customizations[ESkinItemTarget::Body] = ESkinSetType::BabaYaga; // not in this game yet
    Open({.enablePhysics = false});
    EXPECT_TRUE(Shows("hatFront", "Skins/Christmas/hatFront"));
    EXPECT_TRUE(Shows("leftFoot", "Skins/PussInBoots/leftFoot"));
    EXPECT_TRUE(Shows("rightCalf", "Skins/PussInBoots/rightCalf"));
    EXPECT_TRUE(Shows("body", "Avatars/Fox/Default/body")); // the plain piece
    EXPECT_TRUE(Shows("defaultTail", "Avatars/Fox/Default/defaultTail"));
}

TEST_F(AvatarSkinTest, APlumpAnimalWearsThePlumpBody) {
    Child();
    Open({.enablePhysics = false});
    auto plump = std::make_shared<AvatarsList>(*Resources::Load<AvatarsList>(AvatarsList::ResourcePath));
    for (AvatarChoice& choice : plump->avatars)
        choice.isPlump = true;
    const SkinItem& tunic = Piece(ESkinSetType::PussInBoots, ESkinItemTarget::Body);
    avatar().skin->Apply(tunic, false, true);
    EXPECT_TRUE(Shows("body", "Skins/PussInBoots/body"));
    setter().avatarsList = plump;
    avatar().skin->Apply(tunic, false, true);
    EXPECT_TRUE(Shows("body", "Skins/PussInBoots/Plump/body"));
    EXPECT_TRUE(Shows("leftArm", "Skins/PussInBoots/leftArm"));
}

TEST_F(AvatarSkinTest, ACostumeTailHidesTheAnimalsOwnAndThePlainOneShowsItAgain) {
    Child();
    Open({.enablePhysics = false});
    avatar().skin->Apply(Piece(ESkinSetType::Bear, ESkinItemTarget::Tail), false, true);
    EXPECT_TRUE(Shows("defaultTail", "Skins/Empty/defaultTail"));
    EXPECT_TRUE(Shows("alternativeTail", "Skins/Empty/alternativeTail"));
    EXPECT_TRUE(Shows("tail", "Skins/Bear/tail"));
    avatar().skin->Apply(Piece(ESkinSetType::Default, ESkinItemTarget::Tail), false, true);
    EXPECT_TRUE(Shows("defaultTail", "Avatars/Fox/Default/defaultTail"));
    EXPECT_TRUE(Shows("tail", "Skins/Empty/tail"));
}

TEST_F(AvatarSkinTest, APiecePutOnIsRecordedOnTheProfileInTheWornOrder) {
    auto child = Child();
    Open({.enablePhysics = false});
    std::vector<ESkinItemTarget> order;
    for (const auto& [slot, set] : child->Avatar.Customizations)
        order.push_back(slot);
    const std::vector<ESkinItemTarget> created{ESkinItemTarget::Body, ESkinItemTarget::Head,
                                               ESkinItemTarget::Legs, ESkinItemTarget::Hands,
                                               ESkinItemTarget::Tail};
    EXPECT_EQ(order, created);

    Piece(ESkinSetType::Student, ESkinItemTarget::Hands).Apply();
    EXPECT_EQ(child->Avatar.Customizations.Worn(ESkinItemTarget::Hands), ESkinSetType::Student);
    EXPECT_TRUE(Shows("rightHandObject", "Skins/Student/rightHandObject"));
    EXPECT_TRUE(Shows("rightHand", "Avatars/Fox/Default/rightHand")); // the animal's own paw
    avatar().skin->Apply(Piece(ESkinSetType::Christmas, ESkinItemTarget::Head), false, true);
    EXPECT_EQ(child->Avatar.Customizations.Worn(ESkinItemTarget::Head), ESkinSetType::Default); // not asked
    order.clear();
    for (const auto& [slot, set] : child->Avatar.Customizations)
        order.push_back(slot);
    EXPECT_EQ(order, created);
}

TEST_F(AvatarSkinTest, WithoutAProfileTheCharacterIsKeptOnTheDeviceAndAnUnknownOneChangesNothing) {
    Open({.enablePhysics = false});
    const auto shown = skeleton().data();
    setter().SetAvatar(0);
    EXPECT_EQ(SettingsStore::Main().GetInt(AvatarSetter::PlayerAvatarIndexKey, -1), 0);
    setter().SetAvatar(99);
    EXPECT_EQ(SettingsStore::Main().GetInt(AvatarSetter::PlayerAvatarIndexKey, -1), 99);
    EXPECT_EQ(skeleton().data(), shown); // the avatar stays as it is
    EXPECT_TRUE(Shows("head", "Avatars/Fox/Default/head"));
}

} // namespace
} // namespace Quillane
