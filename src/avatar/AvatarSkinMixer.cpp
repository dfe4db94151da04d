/*
 * Makes the skin the avatar wears by copying the character's default skin and swapping sprites in
 * the copy. The last part of a picture's path is the key: it names both the slot and the
 * attachment to replace. ResetSkinData has to run first, and again whenever the skeleton's data
 * changes, because the template and the tail slot indices belong to that data. SetSkinPart and
 * SetAttachment then alter the template in place.
 */
#include "avatar/AvatarSkinMixer.h"

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/Skin.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <filesystem>

namespace Quillane {

namespace {

bool PictureExists(const std::string& path) {
    const std::filesystem::path base = Resources::root() / path;
    // With an error code, a failed file check counts as a missing picture instead of throwing.
    std::error_code ignored;
    for (const char* extension : {".svg", ".png"})
        if (std::filesystem::exists(std::filesystem::path(base).concat(extension), ignored)) return true;
    return false;
}

} // namespace

std::string_view AvatarSkinMixer::PictureName(std::string_view picture) {
    const auto slash = picture.rfind('/');
    // "Skins/Empty/defaultTail" gives "defaultTail". The result points into the argument's text
    // and must not outlive it.
    return slash == std::string_view::npos ? picture : picture.substr(slash + 1);
}

void AvatarSkinMixer::ResetSkinData() {
    const Skeleton* skeleton = skeletonMecanim.get();
    data = skeleton ? skeleton->data() : nullptr;
    if (!data) {
        templateSkin.reset();
        return;
    }
    // A copy, so that costumes do not alter the default skin held by the skeleton data.
    templateSkin = std::make_shared<Skin>("Template skin", *data->defaultSkin());
    // Prepares a shown and a hidden version of one tail; the hidden one keeps the placement and
    // takes the empty picture. A character without that slot gets index -1, which SetAttachment
    // ignores.
    const auto tail = [this](const std::string& empty, int& slot, SkeletonAttachment& own,
                             SkeletonAttachment& hidden) {
        const std::string_view name = PictureName(empty);
        slot = data->FindSlot(name);
        const SkeletonAttachment* found = slot >= 0 ? templateSkin->GetAttachment(slot, name) : nullptr;
        own = found ? *found : SkeletonAttachment{std::string(name), {}, {}, 0, {1, 1}};
        hidden = Remapped(own, empty);
    };
    tail(emptyDefaultTail, defaultTailSlotIndex, defaultTailAttachment, emptyDefaultTailAttachment);
    tail(emptyAlternativeTail, alternativeTailSlotIndex, alternativeTailAttachment,
         emptyAlternativeTailAttachment);
}

SkeletonAttachment AvatarSkinMixer::Remapped(const SkeletonAttachment& attachment,
                                             std::string_view picture) const {
    std::string path(picture);
    // With "Avatars/Fox" as the folder, "Skins/Empty/defaultTail" is first sought as
    // "Avatars/Fox/Skins/Empty/defaultTail"; without an .svg or .png there, the shared path is
    // used.
    if (!sourceMaterial.empty() && PictureExists(sourceMaterial + "/" + path))
        path = sourceMaterial + "/" + path;
    SkeletonAttachment copy = attachment;
    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
    // A picture that fails to load leaves the attachment without an image rather than with the
    // previous costume's.
    copy.sprite = sprite ? *sprite : Sprite{};
    return copy;
}

bool AvatarSkinMixer::SetSkinPart(std::string_view picture) {
    if (picture.empty()) return true;
    if (!templateSkin || !data) return false;
    const std::string_view name = PictureName(picture);
    const int slot = data->FindSlot(name);
    // The template may already be dressed here, but Remapped swaps only the sprite, so the
    // character's placement survives any number of changes.
    const SkeletonAttachment* attachment = slot >= 0 ? templateSkin->GetAttachment(slot, name) : nullptr;
    if (!attachment) {
        Log::Error("costume picture '{}': the skeleton '{}' has no slot and attachment '{}'", picture,
                   data->name(), name);
        return false;
    }
    SetAttachment(slot, Remapped(*attachment, picture));
    return true;
}

void AvatarSkinMixer::SetAttachment(int slot, const SkeletonAttachment& attachment) {
    if (templateSkin && slot >= 0) templateSkin->SetAttachment(slot, attachment);
}

} // namespace Quillane
