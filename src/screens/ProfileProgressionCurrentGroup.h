#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/PhonemesGroupsList.h"

#include <memory>
#include <vector>

namespace Quillane {

class ProfileProgressionPhoneme;
class Text;

// The phonemes of the child's current group, each coloured by its score, and how many activities
// train the group.
class ProfileProgressionCurrentGroup : public Component {
public:
    // Group g, clamped to the list: slot i shown only when the group has an i-th phoneme.
    void Show(std::int32_t g);
    static std::int32_t Clamp(std::int32_t g, const PhonemesGroupsList& groups);

    std::vector<Ref<ProfileProgressionPhoneme>> slots;
    Ref<Text> soundsLabel;
    std::shared_ptr<const PhonemesGroupsList> groups;
};

} // namespace Quillane
