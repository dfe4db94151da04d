#pragma once

#include "journey/JourneyStep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

struct JourneyError {
    int line = 0;
    std::string message;
};

// A journey read from its text: the steps, or what is wrong with each faulty line.
struct JourneyScript {
    std::vector<JourneyStep> steps;
    std::vector<JourneyError> errors;
};

// Reads the journey format (docs/journeys.md): one step per line, words separated by spaces, texts
// with spaces in double quotes (\" and \\ inside), `#` starts a comment outside quotes.
class JourneyParser {
public:
    static constexpr int DefaultTimeoutFrames = 600;
    static constexpr int DefaultDragFrames = 20;
    static constexpr int MaxFrames = 100000;

    static JourneyScript Parse(std::string_view text);
    // One line: its step, nothing for a blank or comment line; throws JourneySyntaxError.
    static std::optional<JourneyStep> ParseLine(std::string_view line, int number);
};

} // namespace Quillane
