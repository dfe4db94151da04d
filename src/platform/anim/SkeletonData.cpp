/*
 * Turns an authored SkeletonRecord into lists linked by index. Build goes through bones, then
 * slots, then skins, because a slot needs the index of its bone and a skin stores its attachments
 * by slot index. Faulty bones, slots and attachments are logged and left out, and whatever refers
 * to a dropped bone or slot is dropped in turn.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include "platform/anim/IndexOfName.h"
#include "platform/core/Log.h"

namespace Quillane {

std::shared_ptr<SkeletonData> SkeletonData::Build(const SkeletonRecord& record, std::string name,
                                                  const SpriteResolver& sprites) {
    auto data = std::make_shared<SkeletonData>();
    data->_name = std::move(name);
    const std::string& id = data->_name;
    for (const BoneRecord& bone : record.bones) {
        const int parent = bone.parent.empty() ? -1 : data->FindBone(bone.parent);
        // A root and an unknown parent both give -1, so the parent's name decides which it is. A
        // parent's index is thus lower than its child's, which Skeleton::SetData relies on. If
        // "foot" is refused, a "toe" listed under it is refused too.
        if (bone.name.empty() || data->FindBone(bone.name) >= 0 || (!bone.parent.empty() && parent < 0)) {
            Log::Error("skeleton '{}': bone '{}' is a duplicate or its parent '{}' is not listed before it",
                       id, bone.name, bone.parent);
            continue;
        }
        data->_bones.push_back(
            {bone.name, parent, {bone.x, bone.y, 0}, bone.rotation, {bone.scaleX, bone.scaleY, 1}});
    }
    for (const SlotRecord& slot : record.slots) {
        const int bone = data->FindBone(slot.bone);
        if (slot.name.empty() || data->FindSlot(slot.name) >= 0 || bone < 0) {
            Log::Error("skeleton '{}': slot '{}' is a duplicate or its bone '{}' is unknown", id, slot.name,
                       slot.bone);
            continue;
        }
        // The attachment name is not checked, as no skin has been read yet; Skeleton hides the
        // slot if the name resolves to nothing. Positions count accepted slots only, so a refused
        // one leaves no gap in the draw order.
        data->_slots.push_back({slot.name, bone, slot.attachment});
    }
    for (const SkinRecord& skinRecord : record.skins) {
        auto skin = std::make_shared<Skin>(skinRecord.name);
        for (const AttachmentRecord& attachment : skinRecord.attachments) {
            const int slot = data->FindSlot(attachment.slot);
            if (slot < 0 || attachment.name.empty()) {
                Log::Error("skeleton '{}': skin '{}' has attachment '{}' for an unknown slot '{}'", id,
                           skinRecord.name, attachment.name, attachment.slot);
                continue;
            }
            Sprite sprite = ResolveSprite(sprites, attachment.sprite);
            // A missing sprite is only logged: the attachment is still added, so its name can be
            // found.
            if (!sprite)
                Log::Error("skeleton '{}': no sprite '{}' for attachment '{}'", id, attachment.sprite,
                           attachment.name);
            skin->SetAttachment(slot, {attachment.name,
                                       std::move(sprite),
                                       {attachment.x, attachment.y},
                                       attachment.rotation,
                                       {attachment.scaleX, attachment.scaleY}});
        }
        data->_skins.push_back(std::move(skin));
    }
    data->_defaultSkin = data->FindSkin("default");
    // Guarantees a default skin that is not null: the one named "default", else the first listed,
    // else an empty one. That empty skin is not added to _skins, so FindSkin does not find it.
    if (!data->_defaultSkin)
        data->_defaultSkin =
            data->_skins.empty() ? std::make_shared<const Skin>("default") : data->_skins.front();
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOfName(_bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexOfName(_slots, name);
}

// Skin names are not checked for duplicates in Build; the first match wins.
std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    const auto found =
        std::find_if(_skins.begin(), _skins.end(), [&](const auto& skin) { return skin->name() == name; });
    return found == _skins.end() ? nullptr : *found;
}

} // namespace Quillane
