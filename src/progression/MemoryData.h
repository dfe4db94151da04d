#pragma once

#include "progression/AnswerData.h"
#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A memory level (GameData/Memory/Mem_0006): it plays one round more than it has steps, the first of two
// pairs, the others of three, drawn from its answers.
struct MemoryData : GameDataRecord {
    static constexpr const char* PREFIX = "Mem";
    std::string_view RecordTypeName() const override { return "MemoryData"; }

    // The writings a round allows, for authoring.
    struct Step {
        std::vector<EAnswerType> AllowedTypes;
        BOOST_DESCRIBE_CLASS(Step, (), (AllowedTypes), (), ())
    };

    std::vector<Step> Steps;
    std::vector<AnswerData> Answers;
    std::string DisplayName;
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
BOOST_DESCRIBE_STRUCT(MemoryData, (), (Steps, Answers, DisplayName, m_phonemes))

} // namespace Quillane
