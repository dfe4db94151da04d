#pragma once

#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

struct TerrierBackground;

// Where the chosen landscape is built, behind the burrow. The one of the loaded burrow is current.
class TerrierBackgroundHandler : public Component {
public:
    static constexpr std::string_view SelectedBackgroundKey = "SelectedBackgroundId";
    static constexpr int SortingOrder = -100;

    static TerrierBackgroundHandler* current();

    // Replaces what is built here by the landscape's picture and remembers it on the device.
    void ApplyBackground(const TerrierBackground& background);

protected:
    void Awake() override;
};

} // namespace Quillane
