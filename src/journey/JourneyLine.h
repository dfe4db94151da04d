#pragma once

#include "journey/JourneyStep.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The words of one journey line, read in turn. Errors throw JourneySyntaxError.
class JourneyLine {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    // Splits at spaces; a double-quoted text is one word; `#` outside quotes ends the line.
    explicit JourneyLine(std::string_view line);

    bool empty() const { return _words.empty(); }
    bool AtEnd() const { return _next >= _words.size(); }
    // The line as written, without its comment and outer spaces.
    const std::string& source() const { return _source; }

    // The next word, whatever it is; `what` names it in the error when there is none.
    std::string Take(std::string_view what);
    // Takes the next word when it is this keyword (unquoted).
    bool TakeKeyword(std::string_view keyword);
    void Require(std::string_view keyword);
    // A whole number of frames from 1 to JourneyParser::MaxFrames.
    int TakeFrames(std::string_view what);
    // "KEYWORD frames" when the keyword comes next, else the default.
    int TakeFramesAfter(std::string_view keyword, std::string_view what, int otherwise);
    // An object's name or text, or an unquoted point X,Y.
    JourneyTarget TakeTarget(std::string_view what);
    // Nothing may follow.
    void End();

private:
    std::vector<Word> _words;
    std::size_t _next = 0;
    std::string _source;
};

} // namespace Quillane
