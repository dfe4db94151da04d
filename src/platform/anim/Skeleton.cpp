/*
 * Builds the object tree for a SkeletonData and decides what each slot displays. SetData fills
 * _bones and _slots in the order of the data's own lists, so one index serves both sides. Changes
 * of skin, attachment or setup pose all end in Show, which looks the attachment name up through
 * Resolve and updates the slot's renderer. The objects are held by Ref and may disappear on their
 * own, so they are tested before use.
 */
#include "platform/anim/Skeleton.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

// Passing null removes the current objects and leaves the skeleton empty.
void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    DestroyObjects();
    _data = std::move(data);
    if (!_data) return;
    if (!GetComponent<SortingGroup>()) gameObject().AddComponent<SortingGroup>();
    Scene& scene = gameObject().scene();
    for (const BoneData& bone : _data->bones()) {
        GameObject& object = GameObject::Create(bone.name, scene);
        // A parent of -1 means the bone hangs directly under the skeleton's object. Otherwise the
        // parent is already in _bones, because SkeletonData::Build accepts a bone only after its
        // parent.
        Transform& parent =
            bone.parent < 0 ? transform() : _bones[static_cast<size_t>(bone.parent)]->transform();
        object.transform().SetParent(&parent, false);
        _bones.emplace_back(object);
    }
    int order = 0;
    for (const SlotData& slot : _data->slots()) {
        GameObject& object = GameObject::Create(slot.name, scene);
        object.transform().SetParent(&_bones[static_cast<size_t>(slot.bone)]->transform(), false);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(order++);
        _slots.push_back({object, renderer, ""});
    }
    // Has to come before the setup pose, because Show resolves names through _skin, and a skin of
    // the previous data is keyed by that data's slot indexes.
    _skin = _data->defaultSkin();
    SetToSetupPose();
    if (auto* animator = GetComponent<Animator>()) animator->Rebind(); // its paths now name new objects
}

void Skeleton::DestroyObjects() {
    for (const Ref<GameObject>& bone : _bones) {
        if (!bone) continue;
        // Destruction waits for the end of the frame: free the names for the new objects at once.
        bone->SetName("");
        // Only bones directly under the skeleton are destroyed here: for "hip/leg" that is "hip",
        // and "leg" goes with it.
        if (bone->transform().parent() == &transform()) GameObject::Destroy(*bone); // with what is below
    }
    for (const SlotState& slot : _slots)
        if (slot.object) slot.object->SetName("");
    _bones.clear();
    _slots.clear();
}

bool Skeleton::SetSkin(std::string_view name) {
    std::shared_ptr<const Skin> skin = _data ? _data->FindSkin(name) : nullptr;
    // Null must stop here, since the overload below takes it as a request for the default skin.
    if (!skin) {
        Log::Error("skeleton on '{}': no skin '{}'", gameObject().name(), name);
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    _skin = skin ? std::move(skin) : (_data ? _data->defaultSkin() : nullptr);
    // Show takes the name by value, so this copy stays valid while it overwrites the same field.
    // The stored name survives a skin that lacks it, so a slot hidden under one skin appears again
    // under another that has it.
    for (size_t i = 0; i < _slots.size(); ++i)
        Show(static_cast<int>(i), _slots[i].attachment);
}

int Skeleton::SlotIndex(std::string_view slot) const {
    const int index = _data ? _data->FindSlot(slot) : -1;
    // The bounds check covers use of the index on _slots, not just on the data.
    return index >= 0 && static_cast<size_t>(index) < _slots.size() ? index : -1;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = SlotIndex(slot);
    if (index < 0) {
        Log::Error("skeleton on '{}': no slot '{}'", gameObject().name(), slot);
        return false;
    }
    // The name is checked before the slot is touched, so a refused call leaves the old picture.
    // Resolve needs _data, which a valid index guarantees.
    if (!attachment.empty() && !Resolve(index, attachment)) {
        Log::Error("skeleton on '{}': slot '{}' has no attachment '{}'", gameObject().name(), slot,
                   attachment);
        return false;
    }
    Show(index, std::string(attachment));
    return true;
}

std::string Skeleton::GetAttachment(std::string_view slot) const {
    const int index = SlotIndex(slot);
    // This is the stored name, which is returned even when neither skin has it and the slot is
    // hidden.
    return index < 0 ? "" : _slots[static_cast<size_t>(index)].attachment;
}

void Skeleton::SetSlotsToSetupPose() {
    if (!_data) return;
    for (size_t i = 0; i < _slots.size(); ++i)
        Show(static_cast<int>(i), _data->slots()[i].attachment);
}

void Skeleton::SetBonesToSetupPose() {
    if (!_data) return;
    for (size_t i = 0; i < _bones.size(); ++i) {
        // A bone destroyed from outside keeps its entry as an empty Ref, so the indexes of the
        // others do not shift.
        if (!_bones[i]) continue;
        const BoneData& bone = _data->bones()[i];
        Transform& t = _bones[i]->transform();
        t.SetLocalPosition(bone.position);
        t.SetLocalRotation(bone.rotation);
        t.SetLocalScale(bone.scale);
    }
}

// Null when there is no data, the name is unknown or the bone's object is gone.
Transform* Skeleton::FindBone(std::string_view name) const {
    const int index = _data ? _data->FindBone(name) : -1;
    if (index < 0 || static_cast<size_t>(index) >= _bones.size()) return nullptr;
    GameObject* bone = _bones[static_cast<size_t>(index)].get();
    return bone ? &bone->transform() : nullptr;
}

SpriteRenderer* Skeleton::FindSlotRenderer(std::string_view slot) const {
    const int index = SlotIndex(slot);
    return index < 0 ? nullptr : _slots[static_cast<size_t>(index)].renderer.get();
}

// Callers must have _data set; Show and SetAttachment get here only with an existing slot, and
// slots exist only while there is data. The default skin is not null, as SkeletonData::Build puts
// one in place.
const SkeletonAttachment* Skeleton::Resolve(int slot, std::string_view name) const {
    const SkeletonAttachment* found = _skin ? _skin->GetAttachment(slot, name) : nullptr;
    return found ? found : _data->defaultSkin()->GetAttachment(slot, name);
}

void Skeleton::Show(int slot, std::string name) {
    SlotState& state = _slots[static_cast<size_t>(slot)];
    // Resolved before the name is moved away on the next line. The name is stored even if nothing
    // is found or the renderer is gone.
    const SkeletonAttachment* attachment = name.empty() ? nullptr : Resolve(slot, name);
    state.attachment = std::move(name);
    SpriteRenderer* renderer = state.renderer.get();
    if (!renderer) return;
    renderer->SetEnabled(attachment != nullptr);
    // A hidden slot keeps its last sprite and placement; they are replaced the next time an
    // attachment is found.
    if (!attachment) return;
    renderer->SetSprite(attachment->sprite);
    Transform& t = renderer->transform();
    t.SetLocalPosition(attachment->position);
    t.SetLocalRotation(attachment->rotation);
    t.SetLocalScale({attachment->scale.x, attachment->scale.y, 1});
}

} // namespace Quillane
