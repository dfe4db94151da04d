#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;

// Shows a SkeletonData under its object: one child object per bone, named and nested as the bones
// (so clips animate bones by path, "hip/leg"), and under each bone one object per slot holding a
// SpriteRenderer; the renderers' sorting order is the slot's draw order, and a SortingGroup on the
// skeleton's object (added when missing) sorts the whole character as one block. A slot shows the
// attachment of that name from the current skin, else from the default skin. Unknown slot,
// attachment or skin names are logged and change nothing.
class Skeleton : public Component {
public:
    // Replaces the bone and slot objects with new ones in the setup pose and the default skin (an
    // Animator on the same object is rebound to them).
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return _data; }

    bool SetSkin(std::string_view name);
    // A skin made at run time (a costume); every slot looks up its attachment again.
    void SetSkin(std::shared_ptr<const Skin> skin);
    const std::shared_ptr<const Skin>& skin() const { return _skin; }

    // "" empties the slot. False (logged) for an unknown slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // The name of what the slot shows ("" nothing or unknown slot).
    std::string GetAttachment(std::string_view slot) const;
    void SetSlotsToSetupPose();
    void SetBonesToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }

    Transform* FindBone(std::string_view name) const;
    SpriteRenderer* FindSlotRenderer(std::string_view slot) const;

private:
    struct SlotState {
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
        std::string attachment;
    };

    void DestroyObjects();
    int SlotIndex(std::string_view slot) const;
    const SkeletonAttachment* Resolve(int slot, std::string_view name) const;
    void Show(int slot, std::string name);

    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<const Skin> _skin;
    std::vector<Ref<GameObject>> _bones;
    std::vector<SlotState> _slots;
};

} // namespace Quillane
