/*
 * Matches a group's phonemes against level content and rebuilds its list of levels from the
 * matches. FindLevels reads the level records and keeps those for which Trains accepts a phoneme;
 * Trains compares both sides through Folded. RefreshAllLevels runs the same search over every
 * type.
 */
#include "progression/LevelData.h"
#include "progression/PhonemesGroupsList.h"

#include <algorithm>

namespace Quillane {

namespace {

// Lower case for the letters French writes: ASCII, the accented capitals of Latin-1 (À to Þ, but ×)
// and Œ; anything else is kept.
std::string Folded(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            folded += static_cast<char>(c);
            // In UTF-8 these capitals sit 0x20 below their small letters in the second byte: É (C3
            // 89) becomes é (C3 A9). The extra step of i skips the byte already used.
            folded += static_cast<char>(next + 0x20);
            ++i;
        } else if (c == 0xC5 && next == 0x92) {
            folded += "\xC5\x93";
            ++i;
        } else {
            folded += static_cast<char>(c);
        }
    }
    return folded;
}

} // namespace

bool PhonemesGroup::Trains(std::string_view phoneme) const {
    const std::string wanted = Folded(phoneme);
    // Whole strings are compared and accents count: "É" matches "é" but not "e".
    return std::any_of(m_phonemes.begin(), m_phonemes.end(),
                       [&](const std::string& own) { return Folded(own) == wanted; });
}

void PhonemesGroup::FindLevels(const std::vector<ELevelType>& types) {
    // Removing the old entries first keeps a repeated search from doubling them.
    std::erase_if(m_levels, [&](const PhonemesGroupLevel& level) {
        return std::find(types.begin(), types.end(), static_cast<ELevelType>(level.m_levelType)) !=
               types.end();
    });
    // Each type should be listed once, as a repeated one would have its levels appended twice.
    for (ELevelType type : types)
        for (const auto& record : LevelData::GetAllLevelData(type)) {
            const std::vector<std::string> phonemes = record->Phonemes();
            // A record without phonemes, such as a drawing, is skipped here too.
            if (std::none_of(phonemes.begin(), phonemes.end(),
                             [&](const std::string& p) { return Trains(p); }))
                continue;
            m_levels.push_back(
                {static_cast<std::int32_t>(type), LevelData::GetIdFromLevelName(record->AssetName())});
        }
}

void PhonemesGroup::RefreshAllLevels() {
    std::vector<ELevelType> types;
    for (int type = 0; type < static_cast<int>(ELevelType::COUNT); ++type)
        types.push_back(static_cast<ELevelType>(type));
    // Clearing also drops entries whose type number lies outside the enum, which FindLevels would
    // keep.
    m_levels.clear();
    FindLevels(types);
}

} // namespace Quillane
