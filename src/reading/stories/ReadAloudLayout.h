#pragma once

#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityHomeLayout.h"
#include "reading/stories/ReadAloudEndLayout.h"
#include "reading/stories/ReadAloudPageLayout.h"

#include <string>
#include <vector>

namespace Quillane {

// The stories scene's layout record (GameData/Layouts/ReadAloudLayout): one member per builder part.
struct ReadAloudLayout {
    static constexpr const char* PATH = "GameData/Layouts/ReadAloudLayout";

    ActivityBackdropLayout backdrop{"#F6EAD2", "UI/Home/background", 17};
    ActivityHomeLayout home;
    ReadAloudPageLayout page;
    ReadAloudEndLayout end;

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const { return {backdrop.picture, home.picture, end.picture}; }
};
BOOST_DESCRIBE_STRUCT(ReadAloudLayout, (), (backdrop, home, page, end))

} // namespace Quillane
