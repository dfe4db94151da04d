/*
 * Turns costume pieces into pictures on the avatar. Apply picks the Dress method for the piece's
 * slot, which hands the pictures to the mixer, and the mixer changes its template skin;
 * ApplyChanges then puts that template on the skeleton. Several pieces can therefore be dressed
 * first and shown together, as LoadCurrentSkin does. The mixer must have built its template with
 * ResetSkinData beforehand, or the pictures have nowhere to go.
 */
#include "avatar/AvatarSkin.h"

#include "avatar/AvatarProfile.h"
#include "avatar/AvatarSetter.h"
#include "avatar/AvatarSkinMixer.h"
#include "backend/Profile.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace Quillane {

void AvatarSkin::LoadCurrentSkin() {
    const Profile* profile = AvatarProfile::Current();
    const SkinSets sets = skinSetList ? skinSetList->Sets() : SkinSets{};
    for (int i = 0; i < static_cast<int>(ESkinItemTarget::COUNT); ++i) {
        const auto slot = static_cast<ESkinItemTarget>(i);
        // Chosen anew for each slot, so a costume missing from the list affects only its own slot.
        std::shared_ptr<const SkinSet> set = defaultSkinSet;
        if (profile && skinSetList) {
            const ESkinSetType worn = profile->Avatar.Customizations.Worn(slot);
            // A set this game does not have: the plain piece rather than nothing on the slot.
            if (auto found = FindSkinSet(sets, worn))
                set = std::move(found);
            else
                Log::Warning("avatar: no costume {} in the list; the default piece is worn",
                             static_cast<int>(worn));
        }
        // Nothing is recorded, since the choice came from the profile, and nothing is shown yet:
        // the single ApplyChanges after the loop covers all the slots. A set without a piece here
        // leaves the slot as the template has it.
        if (const SkinItem* item = set ? set->GetItem(slot) : nullptr) Apply(*item, false, false);
    }
    ApplyChanges();
}

void AvatarSkin::Apply(const SkinItem& item, bool updateProfile, bool applyChangesImmediately) {
    switch (item.Target()) {
    case ESkinItemTarget::Head:
        // These casts are unchecked: a piece's Target() must match its concrete type.
        DressHead(static_cast<const SkinItemHead&>(item));
        break;
    case ESkinItemTarget::Body:
        DressBody(static_cast<const SkinItemBody&>(item));
        break;
    case ESkinItemTarget::Hands:
        DressHands(static_cast<const SkinItemHands&>(item));
        break;
    case ESkinItemTarget::Legs:
        DressLegs(static_cast<const SkinItemLegs&>(item));
        break;
    case ESkinItemTarget::Tail:
        DressTail(static_cast<const SkinItemTail&>(item));
        break;
    case ESkinItemTarget::COUNT:
        Log::Warning("skin item type not implemented: {}", static_cast<int>(item.Target()));
        // Returns before showing or recording, so a piece without a real slot leaves the profile
        // alone.
        return;
    }
    if (applyChangesImmediately) ApplyChanges();
    if (updateProfile) Record(item);
}

void AvatarSkin::ApplyChanges() {
    Skeleton* shown = skeleton.get();
    const AvatarSkinMixer* mixer = skinMixer.get();
    if (!shown || !mixer || !mixer->templateSkin) return;
    shown->SetSkin(mixer->templateSkin);
    // The skin goes on first, so that the slots return to their setup attachments with the new
    // skin already in place.
    shown->SetSlotsToSetupPose();
}

void AvatarSkin::Record(const SkinItem& item) {
    Profile* profile = AvatarProfile::Current();
    if (!profile || !skinSetList) return;
    const std::shared_ptr<const SkinSet> set = FindSkinSetOf(skinSetList->Sets(), item);
    if (!set) return;
    // The profile keeps a set's type for each slot, not the piece, so a piece that belongs to no
    // listed set is worn but not recorded. A hat from one set and legs from another leave two
    // different types on the profile.
    profile->Avatar.Customizations[item.Target()] = set->Type;
    AvatarProfile::Send(*profile);
}

void AvatarSkin::DressHead(const SkinItemHead& item) {
    AvatarSkinMixer* mixer = skinMixer.get();
    if (!mixer) return;
    mixer->SetSkinPart(item.hatBack2); // optional: an empty path is skipped
    mixer->SetSkinPart(item.hatFront);
    mixer->SetSkinPart(item.hatBack);
}

void AvatarSkin::DressBody(const SkinItemBody& item) {
    AvatarSkinMixer* mixer = skinMixer.get();
    if (!mixer) return;
    const AvatarSetter* character = setter.get();
    // Only the trunk has a plump picture; the arms are shared by both builds. Without a setter the
    // ordinary body is used.
    mixer->SetSkinPart(character && character->GetIsPlump() ? item.plumpBody : item.body);
    mixer->SetSkinPart(item.leftArm);
    mixer->SetSkinPart(item.leftForeArm);
    mixer->SetSkinPart(item.rightArm);
    mixer->SetSkinPart(item.rightForeArm);
}

void AvatarSkin::DressHands(const SkinItemHands& item) {
    AvatarSkinMixer* mixer = skinMixer.get();
    if (!mixer) return;
    mixer->SetSkinPart(item.leftHand);
    mixer->SetSkinPart(item.leftHandObject);
    mixer->SetSkinPart(item.rightHand);
    mixer->SetSkinPart(item.rightHandObject);
}

void AvatarSkin::DressLegs(const SkinItemLegs& item) {
    AvatarSkinMixer* mixer = skinMixer.get();
    if (!mixer) return;
    for (const std::string* picture : {&item.leftThigh, &item.leftCalf, &item.leftFoot, &item.rightThigh,
                                       &item.rightCalf, &item.rightFoot})
        mixer->SetSkinPart(*picture);
}

void AvatarSkin::DressTail(const SkinItemTail& item) {
    AvatarSkinMixer* mixer = skinMixer.get();
    if (!mixer) return;
    // Both tail slots are written every time, shown or hidden, so the choice of the previous piece
    // does not linger. The piece's own tail follows last, so if it is named like one of these
    // slots it replaces what was just put there.
    mixer->SetAttachment(mixer->defaultTailSlotIndex, item.showDefaultTail
                                                          ? mixer->defaultTailAttachment
                                                          : mixer->emptyDefaultTailAttachment);
    mixer->SetAttachment(mixer->alternativeTailSlotIndex, item.showAlternativeTail
                                                              ? mixer->alternativeTailAttachment
                                                              : mixer->emptyAlternativeTailAttachment);
    mixer->SetSkinPart(item.tail);
}

} // namespace Quillane
