#pragma once

#include "backend/InventoryItemTypes.h"
#include "backend/SkinTypes.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Quillane {

class Profile;

// What one child holds, mirrored from the backend: fruit and other items, stars, unlocked costume
// pieces. Counts never go below zero. Bound to its profile, whose id the use-consumable report carries.
class Inventory {
public:
    explicit Inventory(const Profile& profile);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    void UnlockDefaultCustomizations();
    void AddCUstomizations(const std::vector<ESkinSetType>& sets);
    void AddCustomization(ESkinSetType set, ESkinItemTarget slot);
    bool IsCustomizationUnlocked(ESkinSetType set, ESkinItemTarget slot) const;

    // Applies the change; a negative one is also reported to the backend (UseConsumable).
    void UpdateConsumable(EConsumableType type, std::int32_t modifier);
    void UseConsumable(EConsumableType type, std::int32_t modifier);
    void UpdateCollectable(ECollectableType type, std::int32_t modifier);

    // The sum of all consumable counts (stars excluded), or one type's count.
    std::int32_t GetQuantity() const;
    std::int32_t GetQuantity(EConsumableType type) const;

    // Empties the three collections.
    void Clear();

    const std::map<EConsumableType, std::int32_t>& Consumables() const { return _consumables; }
    const std::map<ECollectableType, std::int32_t>& Collectables() const { return _collectables; }
    const std::set<SkinTuple>& Customizations() const { return _customizations; }

private:
    template <class Key>
    static void UpdateDictionary(std::map<Key, std::int32_t>& counts, Key key, std::int32_t modifier);

    std::map<EConsumableType, std::int32_t> _consumables;
    std::map<ECollectableType, std::int32_t> _collectables;
    std::set<SkinTuple> _customizations;
    const Profile& _profile;
};

} // namespace Quillane
