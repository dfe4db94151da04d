/*
 * Keeps track of the chosen character and shows it. The index lives on the current profile, or in
 * the device settings when there is no profile, and CurrentIndex reads it afresh on each call.
 * SetAvatar and Start both end in SetAvatarSkin, which works in stages: skeleton data, then the
 * mixer's template skin, then the costume, each built on the one before.
 */
#include "avatar/AvatarSetter.h"

#include "app/AvatarsList.h"
#include "avatar/AvatarProfile.h"
#include "avatar/AvatarSkin.h"
#include "avatar/AvatarSkinMixer.h"
#include "backend/Profile.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"

namespace Quillane {

std::uint32_t AvatarSetter::CurrentIndex() {
    if (Profile* profile = AvatarProfile::Current()) return profile->Avatar.CharacterIndex;
    // A negative stored value counts as 0: cast directly, -1 would become 4294967295 and
    // CurrentChoice would find no character.
    const int stored = SettingsStore::Main().GetInt(PlayerAvatarIndexKey, 0);
    return stored < 0 ? 0 : static_cast<std::uint32_t>(stored);
}

void AvatarSetter::SetAvatar(std::uint32_t index) {
    if (Profile* profile = AvatarProfile::Current()) {
        profile->Avatar.CharacterIndex = index;
        AvatarProfile::Send(*profile);
    } else {
        SettingsStore::Main().SetInt(PlayerAvatarIndexKey, static_cast<int>(index));
    }
    SetAvatarSkin();
}

const AvatarChoice* AvatarSetter::CurrentChoice() const {
    const std::uint32_t index = CurrentIndex();
    // Until a list is set there is no choice, so the getters answer false or an empty string. With
    // 3 avatars, index 3 is already out of range.
    if (!avatarsList || index >= avatarsList->avatars.size()) return nullptr;
    return &avatarsList->avatars[index];
}

void AvatarSetter::SetAvatarSkin() {
    if (!avatarsList) avatarsList = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
    const AvatarChoice* choice = CurrentChoice();
    Skeleton* skeleton = skeletonRenderer.get();
    if (!choice || !skeleton) return;
    std::shared_ptr<SkeletonData> data = Resources::Load<SkeletonData>(choice->avatarData);
    if (!data) {
        Log::Warning("avatar '{}' has no skeleton; the avatar stays as it is", choice->menuIcon);
        return;
    }
    const std::uint32_t index = CurrentIndex();
    // Showing the same character again keeps its slot objects and raises no event. The data is
    // compared too, so a skeleton holding other data is rebuilt even when the index matches.
    if (_shown != index || skeleton->data() != data) {
        skeleton->SetData(data); // new bone and slot objects; the animator on the object is rebound
        _shown = index;
        OnCharacterChanged.Invoke();
    }
    if (AvatarSkinMixer* mixer = avatarSkinMixer.get()) {
        // Set before ResetSkinData, which already looks in this folder for the pictures that hide
        // the tails.
        mixer->sourceMaterial = choice->material;
        mixer->ResetSkinData();
    }
    if (AvatarSkin* skin = avatarSkin.get()) skin->LoadCurrentSkin();
}

void AvatarSetter::Start() {
    SetAvatarSkin();
}

bool AvatarSetter::GetIsPlump() const {
    const AvatarChoice* choice = CurrentChoice();
    return choice && choice->isPlump;
}

std::string AvatarSetter::GetMenuIcon() const {
    const AvatarChoice* choice = CurrentChoice();
    return choice ? choice->menuIcon : std::string();
}

std::string AvatarSetter::GetTrainAvatarSprite() const {
    const AvatarChoice* choice = CurrentChoice();
    return choice ? choice->trainAvatarSprite : std::string();
}

} // namespace Quillane
