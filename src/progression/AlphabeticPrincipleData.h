#pragma once

#include "progression/AlphabeticPrincipleStep.h"
#include "progression/IGameData.h"

#include <boost/describe.hpp>
#include <optional>

namespace Quillane {

// An alphabetic principle level, as far as menus and the catalogue read it.
struct AlphabeticPrincipleData : GameDataRecord {
    static constexpr const char* PREFIX = "Alp";
    std::string_view RecordTypeName() const override { return "AlphabeticPrincipleData"; }

    std::string displayName;
    std::vector<AlphabeticPrincipleStep> steps;
    std::vector<std::string> m_phonemes;

    // Its own name when set, else its steps' names joined with "/" (computed once).
    std::string MenuDisplayName() const override;
    std::vector<std::string> Phonemes() const override { return m_phonemes; }

private:
    mutable std::optional<std::string> _menuName;
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleData, (), (displayName, steps, m_phonemes))

} // namespace Quillane
