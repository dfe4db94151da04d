#pragma once

#include "progression/AlphabeticPrincipleWordsListData.h"
#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// An alphabetic principle level (GameData/AlphabeticPrinciple/Alp_0003): the sounds its rounds are drawn
// from, each with the grapheme that writes it and its decoys.
struct AlphabeticPrincipleData : GameDataRecord {
    static constexpr const char* PREFIX = "Alp";
    std::string_view RecordTypeName() const override { return "AlphabeticPrincipleData"; }

    struct StepData {
        std::string Sound;       // resource path of the sound's clip
        std::string DisplayName; // the grapheme that writes it, in lower case
        std::vector<AlphabeticPrincipleWordsListData> WordsLists;
        BOOST_DESCRIBE_CLASS(StepData, (), (Sound, DisplayName, WordsLists), (), ())
    };

    std::vector<StepData> Steps;
    std::vector<std::string> m_phonemes;
    std::string _menuDisplayName;

    // Its own name when set, else its steps' names joined with "/" (computed once, then kept).
    std::string MenuDisplayName() const override;
    std::vector<std::string> Phonemes() const override { return m_phonemes; }

private:
    mutable std::string _joinedName;
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleData, (), (Steps, m_phonemes, _menuDisplayName))

} // namespace Quillane
