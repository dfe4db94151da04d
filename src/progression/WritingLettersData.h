#pragma once

#include "progression/IGameData.h"
#include "progression/LetterPath.h"

#include <boost/describe.hpp>

namespace Quillane {

// A letter tracing level: the letter's strokes in tracing order, and where it stands.
struct WritingLettersData : GameDataRecord {
    static constexpr const char* PREFIX = "Wri";
    std::string_view RecordTypeName() const override { return "WritingLettersData"; }

    std::string DisplayName;
    std::vector<std::string> m_phonemes;
    LetterPoint Offset; // x always; y only when the letter is not centred on the screen
    float _scale = 1;   // applied to every control point
    std::vector<LetterPath> Paths;
    float _height = 1; // authoring data

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
BOOST_DESCRIBE_STRUCT(WritingLettersData, (), (DisplayName, m_phonemes, Offset, _scale, Paths, _height))

} // namespace Quillane
