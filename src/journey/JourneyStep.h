#pragma once

#include "platform/core/InputState.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace Quillane {

enum class EJourneyAction {
    Wait,            // frames
    WaitUntilScene,  // text = scene, frames = time-out
    WaitUntilText,   // text, frames = time-out
    WaitUntilShown,  // text = an object's name or whole text, frames = time-out
    Tap,             // from
    Drag,            // from, to, frames
    Type,            // text
    Press,           // key
    ExpectScene,     // text = scene
    ExpectText,      // text
    Screenshot,      // text = file name without extension
    OpenLevel,       // text = TYPE:ID
    ExpectInventory, // the child's inventory in the game is the server's
};

// What a tap or a drag aims at: an object by its name or visible text, or a point of the screen in
// pixels from its top-left corner (as a screenshot shows it).
struct JourneyTarget {
    std::string label;
    std::optional<Vector2> point;

    std::string Describe() const;
};

// One line of a journey.
struct JourneyStep {
    int line = 0;
    std::string source; // the step as written, without its comment
    EJourneyAction action = EJourneyAction::Wait;
    std::string text;
    JourneyTarget from;
    JourneyTarget to;
    int frames = 0;
    KeyCode key = KeyCode::None;
};

} // namespace Quillane
