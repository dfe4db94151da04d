#pragma once

#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityHomeLayout.h"
#include "games/framework/ActivityMascotLayout.h"
#include "games/framework/LayoutPoint.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The tolerances and inks of tracing (letter units), and how a letter is drawn in the world.
struct WritingLettersCharacterLayout {
    LayoutPoint offset{0, 400};
    float maxProgressDistance = 100;
    float maxInputDistance = 200;
    float endLineTolerance = 50;
    float endDelay = 0;
    bool alignsLetterToScreenCenter = true;
    std::string filledColor = "#2F5BD9";
    std::string notFilledColor = "#3A3A48";
    float letterUnit = 0.0125f; // world units per letter unit (one reference pixel)
    float lineWidth = 0.45f;    // world units
    float pointsByUnit = 0.25f; // display points per letter unit of stroke length
    int roundedEdgePointsCount = 5;
    std::string cursor = "UI/WritingLetters/cursor";
    float cursorWidth = 0.55f;
    std::string sparkle = "UI/Dictation/sparkle";
};
BOOST_DESCRIBE_STRUCT(WritingLettersCharacterLayout, (),
                      (offset, maxProgressDistance, maxInputDistance, endLineTolerance, endDelay,
                       alignsLetterToScreenCenter, filledColor, notFilledColor, letterUnit, lineWidth,
                       pointsByUnit, roundedEdgePointsCount, cursor, cursorWidth, sparkle))

// The ruled lines behind the letter, at heights in letter units from the screen's centre (before the
// letter moves them): strong ones (the baseline and the top of the small letters) and faint ones. As on
// a French school page, one interline is the small letters' height: t and d rise to the second above
// the baseline, the loops (b, f, h, k, l) and capitals to the third, the descenders reach the second
// below; lines go on a little past those so that the page fills the screen whatever the letter.
struct WritingLinesLayout {
    std::vector<float> strong{-80, 80};
    std::vector<float> faint{-720, -560, -400, -240, 240, 400, 560};
    std::string strongColor = "#8FA9D6";
    std::string faintColor = "#D9C3E3";
    float strongWidth = 0.05f; // world units
    float faintWidth = 0.03f;
    float halfLength = 9; // world units each side of the centre
};
BOOST_DESCRIBE_STRUCT(WritingLinesLayout, (),
                      (strong, faint, strongColor, faintColor, strongWidth, faintWidth, halfLength))

// One ink of the tools panel.
struct WritingLettersInkLayout {
    std::string backgroundColor;
    std::string selectedColor = "#FFFFFF";
};
BOOST_DESCRIBE_STRUCT(WritingLettersInkLayout, (), (backgroundColor, selectedColor))

// The tools panel (inks) behind its toggle, and the start-over button.
struct WritingLettersToolsLayout {
    LayoutPoint toggle{7.0f, 4.2f};
    std::string togglePicture = "UI/WritingLetters/palette";
    float toggleWidth = 1.0f;
    LayoutPoint first{7.0f, 3.0f}; // the first ink; the others below it
    float spacing = 0.95f;
    std::string dot = "UI/WritingLetters/ink";
    std::string mark = "UI/WritingLetters/ink_mark";
    float dotWidth = 0.8f;
    std::vector<WritingLettersInkLayout> inks{
        {"#2F5BD9"}, {"#E23B3B"}, {"#2E9E4F"}, {"#8A4FD1"}, {"#F08A1C"}};
    LayoutPoint clear{7.0f, -4.1f};
    std::string clearPicture = "UI/WritingLetters/clear";
    float clearWidth = 1.0f;
};
BOOST_DESCRIBE_STRUCT(WritingLettersToolsLayout, (),
                      (toggle, togglePicture, toggleWidth, first, spacing, dot, mark, dotWidth, inks, clear,
                       clearPicture, clearWidth))

// The letter tracing scene's layout record (GameData/Layouts/WritingLettersLayout).
struct WritingLettersLayout {
    static constexpr const char* PATH = "GameData/Layouts/WritingLettersLayout";

    ActivityBackdropLayout backdrop{"#FFFDF6", "", 17};
    ActivityMascotLayout mascot;
    ActivityHomeLayout home;
    WritingLettersCharacterLayout character;
    WritingLinesLayout lines;
    WritingLettersToolsLayout tools;

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        return {home.picture, character.cursor, character.sparkle, tools.togglePicture,
                tools.dot,    tools.mark,       tools.clearPicture};
    }
};
BOOST_DESCRIBE_STRUCT(WritingLettersLayout, (), (backdrop, mascot, home, character, lines, tools))

} // namespace Quillane
