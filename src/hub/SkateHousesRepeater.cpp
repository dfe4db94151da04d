/*
 * Builds an endless street from a short list of houses. Start picks the order, drops or hides
 * houses, lets Place set positions and copies, then chooses the starting house and sends the
 * character and camera there. Hiding has to come before Place, which gives inactive houses no room
 * and measures the width that Wrap later moves the street by. The last entrance is kept in static
 * fields, so it outlives the component and is matched again at the next Start.
 */
#include "hub/SkateHousesRepeater.h"

#include "backend/Account.h"
#include "hub/SkateCamera.h"
#include "hub/SkateCharacter.h"
#include "hub/SkateHouse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/io/SettingsStore.h"
#include "progression/SkateEnterButton.h"

#include <algorithm>
#include <string>

namespace Quillane {

namespace {

bool Holds(const std::vector<Ref<SkateHouse>>& list, const SkateHouse* house) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<SkateHouse>& h) { return h.get() == house; });
}

bool WasPlayed(ELevelType type) {
    // For a type whose number is 3 the key is "LevelType_3_played", and only the value 1 counts as
    // played.
    return SettingsStore::Main().GetInt("LevelType_" + std::to_string(ToInt(type)) + "_played") == 1;
}

void MoveX(Transform& transform, float dx) {
    Vector3 position = transform.localPosition();
    position.x += dx;
    transform.SetLocalPosition(position);
}

} // namespace

void SkateHousesRepeater::RememberEntrance(const SkateEnterButton& door) {
    // The three fields are matched together in StartIndex; until the first call the target is
    // empty and no door matches.
    s_lastEnterButtonTarget = door.m_target;
    s_lastEnterButtonSceneName = door.m_sceneName;
    s_lastEnterButtonLevelType = door.m_levelType;
}

const std::vector<Ref<SkateHouse>>& SkateHousesRepeater::OrderFor() const {
    const auto& profile = Account::Singleton().CurrentProfile();
    if (!profile) return m_housesOrderBeginner;
    switch (profile->BaseMetaLevel) {
    case 1:
        return m_housesOrderConfirmed;
    case 2:
        return m_housesOrderAdvanced;
    default:
        return m_housesOrderBeginner;
    }
}

// A guest sees a house of the list once its activity was played; the others wait, hidden.
void SkateHousesRepeater::HideUndiscoveredHouses() {
    // Drops empty references, and houses of the street that the current order leaves out, which
    // Start switches off itself.
    std::erase_if(hiddenHousesAtStart, [&](const Ref<SkateHouse>& house) {
        return !house || (Holds(m_houses, house.get()) && !Holds(m_orderedHouses, house.get()));
    });
    for (auto it = hiddenHousesAtStart.end(); it != hiddenHousesAtStart.begin();) {
        // Walking backwards, erase returns the position after the removed house, so the next step
        // back lands on the one before it.
        --it;
        SkateHouse& house = **it;
        if (house.m_isLevelType && WasPlayed(house.m_levelType)) {
            it = hiddenHousesAtStart.erase(it);
            continue;
        }
        house.isHiddenAtStart = true;
        house.gameObject().SetActive(false);
    }
}

void SkateHousesRepeater::Start() {
    const Account& account = Account::Singleton();
    const bool guest = account.GuestMode;
    // A copy, so that the erasures below leave the configured order lists as they are.
    m_orderedHouses = OrderFor();
    std::erase_if(m_orderedHouses, [](const Ref<SkateHouse>& house) { return !house; });
    if (guest) {
        HideUndiscoveredHouses();
    } else if (const auto& profile = account.CurrentProfile(); profile && profile->Age() <= 4) {
        std::erase_if(m_orderedHouses, [&](const Ref<SkateHouse>& house) {
            return Holds(m_hiddenHousesBefore5, house.get());
        });
    }

    SettingsStore& settings = SettingsStore::Main();
    const int unlocked = settings.GetInt(LAST_UNLOCKED_LEVEL_TYPE_KEY, -1);
    // Reset for every child, guest or not, so a discovery is revealed at one start only.
    settings.SetInt(LAST_UNLOCKED_LEVEL_TYPE_KEY, -1);
    const std::optional<ELevelType> revealed =
        guest && unlocked >= 0 ? std::optional(static_cast<ELevelType>(unlocked)) : std::nullopt;

    Place(guest);
    for (const Ref<SkateHouse>& house : m_houses)
        if (house && !Holds(m_orderedHouses, house.get())) house->gameObject().SetActive(false);

    _startIndex = StartIndex(revealed);
    if (m_orderedHouses.empty()) return;
    SkateHouse& start = *m_orderedHouses[static_cast<std::size_t>(_startIndex)];
    // With the default spacing this is 3.125 to the right of the house's own position.
    const float startX = start.transform().position().x + m_spaceBetweenHouses * 0.25f;
    if (revealed) start.PlayAppear();
    if (SkateCharacter* character = m_character.get()) character->SetXPosition(startX);
    if (SkateCamera* camera = m_camera.get()) camera->JumpTo(startX);
}

void SkateHousesRepeater::Place(bool guest) {
    const auto hiddenCount =
        static_cast<float>(std::count_if(m_orderedHouses.begin(), m_orderedHouses.end(),
                                         [](const Ref<SkateHouse>& h) { return h->isHiddenAtStart; }));
    _width = m_spaceBetweenHouses * (static_cast<float>(m_orderedHouses.size()) - (guest ? hiddenCount : 0));
    // Four houses 12.5 apart give a width of 50: they stand at -25, -12.5, 0 and 12.5, their
    // copies at -75 to -37.5 and at 25 to 62.5.
    float x = -_width / 2;
    for (const Ref<SkateHouse>& ref : m_orderedHouses) {
        SkateHouse& house = *ref;
        Vector3 position = house.transform().localPosition();
        position.x = x;
        house.transform().SetLocalPosition(position);
        std::vector<Ref<SkateEnterButton>> clones;
        if (SkateEnterButton* door = house.Door()) clones.emplace_back(*door);
        for (const float side : {-_width, _width}) {
            SkateHouse* copy = copyHouse ? copyHouse(house) : nullptr;
            if (!copy) continue;
            copy->transform().SetLocalPosition({x + side, position.y, position.z});
            copy->isHiddenAtStart = house.isHiddenAtStart;
            copy->gameObject().SetActive(house.gameObject().activeSelf());
            if (SkateEnterButton* door = copy->Door()) clones.emplace_back(*door);
        }
        // Each door gets the whole list, itself included, so whichever one is used can reach the
        // others.
        for (const auto& door : clones)
            door->Clones = clones;
        // A hidden house leaves x to the next one, so the shown houses stay evenly spaced.
        if (house.gameObject().activeSelf()) x += m_spaceBetweenHouses;
    }
}

int SkateHousesRepeater::StartIndex(std::optional<ELevelType> revealed) const {
    int start = defaultStartHouseIndex;
    for (std::size_t i = 0; i < m_orderedHouses.size(); ++i) {
        const SkateEnterButton* door = m_orderedHouses[i]->Door();
        if (!door) continue;
        // A revealed house replaces a remembered entrance matched earlier in the loop; without
        // either match the default index stays.
        if (revealed && door->m_levelType == *revealed) {
            start = static_cast<int>(i);
        } else if (start == defaultStartHouseIndex && s_lastEnterButtonTarget &&
                   door->m_target == *s_lastEnterButtonTarget &&
                   door->m_sceneName == s_lastEnterButtonSceneName &&
                   door->m_levelType == s_lastEnterButtonLevelType) {
            start = static_cast<int>(i);
        }
    }
    // A short street (a young guest's) may have fewer houses than the default index counts.
    return m_orderedHouses.empty() ? 0 : std::clamp(start, 0, static_cast<int>(m_orderedHouses.size()) - 1);
}

void SkateHousesRepeater::Wrap(float characterX) {
    if (_width <= 0) return;
    const float centre = transform().position().x;
    // With a width of 50 around 0, a character at -26 moves the street's centre to -50, and its
    // new range of -75 to -25 holds the character again.
    if (characterX < centre - _width / 2)
        MoveX(transform(), -_width);
    else if (characterX > centre + _width / 2)
        MoveX(transform(), _width);
}

} // namespace Quillane
