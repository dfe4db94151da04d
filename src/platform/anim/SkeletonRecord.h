#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Quillane {

// The JSON shape of a skeleton, as authored. SkeletonData::Build checks it.

// A placement relative to a parent: position, rotation in degrees, scale.
struct PlacementRecord {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};
BOOST_DESCRIBE_STRUCT(PlacementRecord, (), (x, y, rotation, scaleX, scaleY))

// A bone's setup pose relative to its parent ("" for a root bone). Parents come before their children.
struct BoneRecord : PlacementRecord {
    std::string name;
    std::string parent;
};
BOOST_DESCRIBE_STRUCT(BoneRecord, (PlacementRecord), (name, parent))

// Slots are listed in draw order (first drawn first); `attachment` is the one shown in the setup pose
// ("" shows nothing).
struct SlotRecord {
    std::string name;
    std::string bone;
    std::string attachment;
};
BOOST_DESCRIBE_STRUCT(SlotRecord, (), (name, bone, attachment))

// A picture for one slot, placed relative to the slot's bone; `sprite` is a resource path.
struct AttachmentRecord : PlacementRecord {
    std::string slot;
    std::string name;
    std::string sprite;
};
BOOST_DESCRIBE_STRUCT(AttachmentRecord, (PlacementRecord), (slot, name, sprite))

struct SkinRecord {
    std::string name;
    std::vector<AttachmentRecord> attachments;
};
BOOST_DESCRIBE_STRUCT(SkinRecord, (), (name, attachments))

// The skin named "default" (else the first) is where every other skin falls back.
struct SkeletonRecord {
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::vector<SkinRecord> skins;
};
BOOST_DESCRIBE_STRUCT(SkeletonRecord, (), (bones, slots, skins))

} // namespace Quillane
