/*
 * Turns a profile's recorded level scores into one figure for a phoneme, and looks up the French
 * description of an activity type. The score path runs from the current profile to the phoneme
 * group it has reached, then to the level records of that group that list the phoneme, and back to
 * the profile's results for those levels. Nothing is kept between calls.
 */
#include "progression/LevelHelper.h"

#include "platform/core/Installed.h"
#include "platform/io/Resources.h"
#include "progression/IDashboardProfile.h"
#include "progression/LevelData.h"
#include "progression/PhonemesGroupsList.h"

#include <algorithm>

namespace Quillane {

float LevelHelper::GetPhonemeScore(std::string_view phoneme) {
    const IDashboardProfile* dashboard = Installed<IDashboardProfile>::Get();
    const std::optional<QuillaneAPI::APIProfile> profile =
        dashboard ? dashboard->CurrentProfileProgress() : std::nullopt;
    auto groups = Resources::Load<PhonemesGroupsList>(PhonemesGroupsList::Path);
    // The empty test also keeps last from being -1, which would give the clamp an upper bound
    // below its lower one.
    if (!profile || !groups || groups->m_items.empty()) return 1;
    const auto last = static_cast<std::int32_t>(groups->m_items.size()) - 1;
    // A group number outside the list uses the nearest group: with 5 groups, 7 gives index 4 and
    // -1 gives index 0.
    const auto& group =
        groups->m_items[static_cast<std::size_t>(std::clamp(profile->currentPhonemesGroup, 0, last))];
    int count = 0;
    float sum = 0;
    for (const auto& level : group.m_levels) {
        auto record =
            LevelData::LoadLevelRecord(static_cast<ELevelType>(level.m_levelType), level.m_levelIndex);
        if (!record) continue;
        const auto phonemes = record->Phonemes();
        if (std::find(phonemes.begin(), phonemes.end(), phoneme) == phonemes.end()) continue;
        // Counted before the result is looked up, so an unplayed level weighs as a zero: scores of
        // 0.9 and none average 0.45, which is returned as 0.2.
        ++count;
        auto result =
            std::find_if(profile->levels.begin(), profile->levels.end(), [&](const QuillaneAPI::APILevel& l) {
                return l.type == level.m_levelType && l.index == level.m_levelIndex;
            });
        if (result != profile->levels.end()) sum += result->score;
    }
    if (count == 0) return 1;
    if (sum <= 0) return sum;
    const float average = sum / static_cast<float>(count);
    if (average < 0.5f) return 0.2f;
    if (average < 0.7f) return 0.5f;
    return average;
}

std::string LevelHelper::GetDescription(ELevelType type) {
    switch (type) {
    case ELevelType::AlphabeticPrinciple:
        return "Jeu de connaissance des lettres et association graphème - phonème";
    case ELevelType::Decodage:
        return "Jeu de décodage phonologique, entrainement en début de décodage";
    case ELevelType::Hangman:
        return "Dictée de mots, permet de renforcer l’acquisition du déchiffrage";
    case ELevelType::Memory:
        return "Jeu de reconnaissance des graphèmes en différentes écritures";
    case ELevelType::Paint:
        return "Moment de liberté créative et préparation au tracé des lettres";
    case ELevelType::ReadAlone:
        return "Lecture des premiers textes en s'enregistrant, facilite la compréhension du texte";
    case ELevelType::ReadAloud:
        return "Histoires lues, renforcement du vocabulaire et de la syntaxe";
    case ELevelType::WritingLetters:
        return "Motricité fine, entraînement à l'écriture";
    default:
        return {};
    }
}

} // namespace Quillane
