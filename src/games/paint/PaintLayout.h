#pragma once

#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityHomeLayout.h"
#include "games/framework/ActivityMascotLayout.h"
#include "games/framework/LayoutPoint.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// One button of the paint scene: where it rests, its picture and its width (world units).
struct PaintButtonLayout {
    LayoutPoint position;
    std::string picture;
    float width = 1;
};
BOOST_DESCRIBE_STRUCT(PaintButtonLayout, (), (position, picture, width))

// The page: the sparkles under a brush.
struct PaintPageLayout {
    std::string sparkle = "UI/Dictation/sparkle";
    float sparkleSpeed = 0.8f;
    float sparkleLifetime = 0.5f;
    float sparkleRate = 40;
};
BOOST_DESCRIBE_STRUCT(PaintPageLayout, (), (sparkle, sparkleSpeed, sparkleLifetime, sparkleRate))

// The four tools (big brush, little brush, pencil, eraser, in that order) and the seven inks; a
// selected button slides by its `slide` and, when `scale` is set, changes size.
struct PaintToolsLayout {
    std::vector<PaintButtonLayout> tools{{{-7.3f, 2.6f}, "UI/Paint/big_brush", 1.3f},
                                         {{-7.3f, 1.4f}, "UI/Paint/little_brush", 1.3f},
                                         {{-7.3f, 0.2f}, "UI/Paint/pencil", 1.3f},
                                         {{-7.3f, -1.0f}, "UI/Paint/eraser", 1.3f}};
    LayoutPoint toolSlide{0.5f, 0};
    bool toolScale = false;
    LayoutPoint firstColor{7.5f, 3.0f}; // the first ink; the others below it
    float colorSpacing = 0.88f;
    std::string colorPicture = "UI/Paint/ink";
    float colorWidth = 0.9f;
    LayoutPoint colorSlide{-0.45f, 0};
    bool colorScale = false;
    PaintButtonLayout dot{{7.4f, 4.3f}, "UI/Paint/dot", 0.7f};
};
BOOST_DESCRIBE_STRUCT(PaintToolsLayout, (),
                      (tools, toolSlide, toolScale, firstColor, colorSpacing, colorPicture, colorWidth,
                       colorSlide, colorScale, dot))

// The clear, camera and end buttons, and the snapshot effect's pictures.
struct PaintButtonsLayout {
    PaintButtonLayout clear{{4.4f, -4.3f}, "UI/WritingLetters/clear", 1.0f};
    PaintButtonLayout camera{{5.9f, -4.3f}, "UI/Paint/camera", 1.1f};
    PaintButtonLayout end{{7.4f, -4.3f}, "UI/Paint/end", 1.0f};
    std::string splash = "UI/Paint/white";
    std::string polaroid = "UI/Paint/polaroid";
    float snapshotWidth = 4.0f; // the capture's resting width; the frame and its backing a little wider
    LayoutPoint snapshot{0, 0.3f};
    std::string shutter; // the shutter clip (resource path); none: silent
};
BOOST_DESCRIBE_STRUCT(PaintButtonsLayout, (),
                      (clear, camera, end, splash, polaroid, snapshotWidth, snapshot, shutter))

// The Christmas decoration, drawn over the page and under the buttons; the level gives its picture
// and how far in it stands from each side.
struct PaintChristmasLayout {
    float width = 17;
    float height = 10.2f;
};
BOOST_DESCRIBE_STRUCT(PaintChristmasLayout, (), (width, height))

// The paint scene's layout record (GameData/Layouts/PaintLayout).
struct PaintLayout {
    static constexpr const char* PATH = "GameData/Layouts/PaintLayout";

    ActivityBackdropLayout backdrop{"#2F394F", "", 17};
    ActivityMascotLayout mascot;
    ActivityHomeLayout home;
    PaintPageLayout page;
    PaintToolsLayout tools;
    PaintButtonsLayout buttons;
    PaintChristmasLayout christmas;

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> pictures{home.picture,        page.sparkle,          tools.colorPicture,
                                          tools.dot.picture,   buttons.clear.picture, buttons.camera.picture,
                                          buttons.end.picture, buttons.splash,        buttons.polaroid};
        for (const PaintButtonLayout& tool : tools.tools)
            pictures.push_back(tool.picture);
        return pictures;
    }
};
BOOST_DESCRIBE_STRUCT(PaintLayout, (), (backdrop, mascot, home, page, tools, buttons, christmas))

} // namespace Quillane
