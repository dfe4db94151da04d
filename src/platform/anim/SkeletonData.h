#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonRecord.h"
#include "platform/anim/Skin.h"
#include "platform/anim/SpriteResolver.h"
#include "platform/core/Math.h"

namespace Quillane {

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    Vector3 position;
    float rotation = 0;
    Vector3 scale = Vector3::one;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the setup pose ("" nothing)
};

// A checked skeleton shared by every Skeleton showing that character: bones (parents first), slots
// in draw order, skins. Faults are logged with its name and the faulty part left out: a bone whose
// parent is unknown or comes later, a duplicate name, a slot on an unknown bone, an attachment for an
// unknown slot, a missing sprite (the attachment is kept, showing nothing).
class SkeletonData {
public:
    static std::shared_ptr<SkeletonData> Build(const SkeletonRecord& record, std::string name,
                                               const SpriteResolver& sprites = {});

    const std::string& name() const { return _name; }
    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return _skins; }
    // The skin named "default", else the first; never null.
    const std::shared_ptr<const Skin>& defaultSkin() const { return _defaultSkin; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::shared_ptr<const Skin>> _skins;
    std::shared_ptr<const Skin> _defaultSkin;
};

} // namespace Quillane
