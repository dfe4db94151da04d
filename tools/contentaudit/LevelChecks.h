#pragma once

#include "contentaudit/LevelContext.h"
#include "progression/AlphabeticPrincipleData.h"
#include "progression/DecodageData.h"
#include "progression/HangmanLevel.h"
#include "progression/MemoryData.h"
#include "progression/PaintData.h"
#include "progression/ReadAloneData.h"
#include "progression/WritingLettersData.h"

#include <string>

namespace Quillane::Tools {

// The checks of one level of each activity. Each reports its faults to the context and returns what
// the level plays, in a canonical text (order of words, steps or answers aside): two levels of a type
// playing the same are one level twice.
class LevelChecks {
public:
    static std::string Check(const HangmanLevel& level, const LevelContext& context);
    static std::string Check(const DecodageData& level, const LevelContext& context);
    static std::string Check(const AlphabeticPrincipleData& level, const LevelContext& context);
    static std::string Check(const MemoryData& level, const LevelContext& context);
    static std::string Check(const PaintData& level, const LevelContext& context);
    static std::string Check(const WritingLettersData& level, const LevelContext& context);
    static std::string Check(const ReadAloneData& level, const LevelContext& context);
};

} // namespace Quillane::Tools
