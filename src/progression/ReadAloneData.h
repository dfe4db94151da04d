#pragma once

#include "progression/IGameData.h"
#include "progression/ReadAloudGroup.h"

#include <boost/describe.hpp>

namespace Quillane {

// A text to read alone, also told as a story read aloud unless ReadAloudEnabled is false.
// The reading activities add their own members.
struct ReadAloneData : GameDataRecord {
    static constexpr const char* PREFIX = "Rea";
    std::string_view RecordTypeName() const override { return "ReadAloneData"; }

    std::string StoryName;
    std::vector<std::string> Sentences; // the text, one entry per sentence, in the reading markup
    bool ReadAloudEnabled = true;
    std::vector<ReadAloudGroup> ReadAloudGroups; // the story's pages
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return StoryName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
    bool IsValid(ELevelType type) const override { return type != ELevelType::ReadAloud || ReadAloudEnabled; }
};
BOOST_DESCRIBE_STRUCT(ReadAloneData, (),
                      (StoryName, Sentences, ReadAloudEnabled, ReadAloudGroups, m_phonemes))

} // namespace Quillane
