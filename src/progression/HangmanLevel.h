/*
 * Holds a dictation level as plain data, with its menu name and phonemes served from its own
 * fields.
 */
#pragma once

#include "progression/HangmanWord.h"
#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A word dictation level (GameData/Hangman/Han_0006): its words, played in order.
struct HangmanLevel : GameDataRecord {
    static constexpr const char* PREFIX = "Han";
    std::string_view RecordTypeName() const override { return "HangmanLevel"; }

    std::string menuName;
    std::vector<std::string> m_phonemes;
    std::string menuIcon;
    std::vector<HangmanWord> words;

    std::string MenuDisplayName() const override { return menuName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
// Covers this level's own fields only; HangmanWord and HangmanPhoneme carry their own
// descriptions, to be kept in step with their members.
BOOST_DESCRIBE_STRUCT(HangmanLevel, (), (menuName, m_phonemes, menuIcon, words))

} // namespace Quillane
