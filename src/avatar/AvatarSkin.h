#pragma once

#include "avatar/SkinSet.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

namespace Quillane {

class AvatarSetter;
class AvatarSkinMixer;
class Skeleton;

// Dresses the avatar: one slot at a time with a costume piece (saved on the profile when asked), or
// all five slots as the current profile wears them.
class AvatarSkin : public Component {
public:
    Ref<AvatarSkinMixer> skinMixer;
    Ref<AvatarSetter> setter; // whether the character is plump
    Ref<Skeleton> skeleton;
    std::shared_ptr<const SkinSet> defaultSkinSet;
    std::shared_ptr<const SkinSetList> skinSetList;

    // Dresses every slot from the current profile (the default set without a profile or a list),
    // then shows the result once.
    void LoadCurrentSkin();
    // Dresses the piece's slot. With updateProfile and a current profile, the set holding this very
    // piece becomes the one worn on that slot and the profile is sent.
    void Apply(const SkinItem& item, bool updateProfile, bool applyChangesImmediately);
    // The costume skin on the skeleton, its slots back to their setup attachments.
    void ApplyChanges();

private:
    void DressHead(const SkinItemHead& item);
    void DressBody(const SkinItemBody& item);
    void DressHands(const SkinItemHands& item);
    void DressLegs(const SkinItemLegs& item);
    void DressTail(const SkinItemTail& item);
    void Record(const SkinItem& item);
};

} // namespace Quillane
