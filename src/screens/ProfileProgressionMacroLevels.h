#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/MacroLevelInfo.h"

#include <memory>
#include <vector>

namespace Quillane {

class ProfileProgressionHeaderLevel;
class Text;

// The row of the method's phases with the child's one marked, its name and what it means.
class ProfileProgressionMacroLevels : public Component {
public:
    // Marks item `level`; "?" and "?" for a phase the list does not know.
    void Select(std::int32_t level);

    std::vector<Ref<ProfileProgressionHeaderLevel>> items;
    Ref<Text> title;
    Ref<Text> description;
    std::shared_ptr<const MacroLevelInfoList> infos;
};

} // namespace Quillane
