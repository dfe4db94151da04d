#pragma once

#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityGaugeLayout.h"
#include "games/framework/ActivityHomeLayout.h"
#include "games/framework/ActivityMascotLayout.h"
#include "games/memory/MemoryCaterpillarLayout.h"
#include "games/memory/MemoryPanelLayout.h"
#include "games/memory/MemoryTypeface.h"

#include <vector>

namespace Quillane {

// The memory scene's layout record (GameData/Layouts/MemoryLayout): one member per builder part, and the
// two typefaces of the cards (print and school cursive).
struct MemoryLayout {
    static constexpr const char* PATH = "GameData/Layouts/MemoryLayout";

    ActivityBackdropLayout backdrop{"#FBF5E9", "UI/Memory/background", 17};
    ActivityGaugeLayout gauge;
    ActivityHomeLayout home;
    MemoryPanelLayout panel;
    MemoryCaterpillarLayout caterpillar;
    ActivityMascotLayout mascot;
    MemoryTypeface printFont{"Andika", "Andika"};
    MemoryTypeface handFont{"Écolier", "Ecolier", 1.6f, -0.15f};

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        return {backdrop.picture, gauge.track, gauge.fill,         home.picture,
                panel.back,       panel.front, caterpillar.picture};
    }
};
BOOST_DESCRIBE_STRUCT(MemoryLayout, (),
                      (backdrop, gauge, home, panel, caterpillar, mascot, printFont, handFont))

} // namespace Quillane
