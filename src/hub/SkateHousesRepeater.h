#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/ETarget.h"
#include "wire/ELevelType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

class SkateCamera;
class SkateCharacter;
class SkateEnterButton;
class SkateHouse;

// Lays out the hub street at start: the houses in the order of the child's stage, without the ones a
// young child or a guest does not see yet, each with a copy on either side, and the character in front
// of the house last entered (or the one a guest just discovered). As the character rolls past either
// end, the whole street moves by its width, so that it never ends.
class SkateHousesRepeater : public Component {
public:
    static constexpr std::string_view LAST_UNLOCKED_LEVEL_TYPE_KEY = "LastUnlockedLevelType";

    int defaultStartHouseIndex = 1;
    std::vector<Ref<SkateHouse>> m_houses;
    std::vector<Ref<SkateHouse>> m_housesOrderBeginner;
    std::vector<Ref<SkateHouse>> m_housesOrderConfirmed;
    std::vector<Ref<SkateHouse>> m_housesOrderAdvanced;
    std::vector<Ref<SkateHouse>> m_hiddenHousesBefore5;
    float m_spaceBetweenHouses = 12.5f;
    Ref<SkateCharacter> m_character;
    Ref<SkateCamera> m_camera;
    std::vector<Ref<SkateHouse>> m_orderedHouses;
    std::vector<Ref<SkateHouse>> hiddenHousesAtStart;
    // Builds a copy of a house under the same parent (the scene's builder knows how houses are made).
    std::function<SkateHouse*(const SkateHouse&)> copyHouse;

    // The entrance used last, for the next visit's start (kept across visits).
    static inline std::optional<ETarget> s_lastEnterButtonTarget;
    static inline std::string s_lastEnterButtonSceneName;
    static inline ELevelType s_lastEnterButtonLevelType = ELevelType::COUNT;
    static void RememberEntrance(const SkateEnterButton& door);

    // The street's width W: the space of each house shown.
    float width() const { return _width; }
    int startHouseIndex() const { return _startIndex; }
    // Moves the street by its width when the character has rolled past one of its ends.
    void Wrap(float characterX);

protected:
    void Start() override;

private:
    const std::vector<Ref<SkateHouse>>& OrderFor() const;
    void HideUndiscoveredHouses();
    void Place(bool guest);
    int StartIndex(std::optional<ELevelType> revealed) const;

    float _width = 0;
    int _startIndex = 0;
};

} // namespace Quillane
