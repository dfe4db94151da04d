#pragma once

#include "backend/InventoryItemTypes.h"
#include "backend/SkinTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillane {

class Profile;
class Sprite;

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

    // One of the items held (count above zero), each as likely; None when nothing is held.
    // `drawIndex(n)` draws the index in [0, n): the game's generator, or a test's.
    EConsumableType GetRandomAvailableItem(const std::function<int(int)>& drawIndex);
    // Feeding the avatar: one item held, drawn as above, is eaten (its count lowered by one and the use
    // reported to the backend); returns it, or None when nothing is held (nothing eaten, nothing sent).
    EConsumableType EatRandomItem(const std::function<int(int)>& drawIndex);
    // Whether the avatar enjoys eating it: the eight fruits, not the tassel, the worm or anything else.
    static bool GetItemTaste(EConsumableType type);
    // The item's picture (Inventory/Items/<name>); nothing when there is none.
    static std::shared_ptr<Sprite> GetItemSprite(EConsumableType type);

    // Empties the three collections.
    void Clear();
    // What `other` holds differently, one line per item, star kind or piece ("Apple: 2 here, 3 there");
    // empty when both hold the same. A count of 0 is the same as none.
    std::string DifferencesFrom(const Inventory& other) const;

    const std::map<EConsumableType, std::int32_t>& Consumables() const { return _consumables; }
    const std::map<ECollectableType, std::int32_t>& Collectables() const { return _collectables; }
    const std::set<SkinTuple>& Customizations() const { return _customizations; }

private:
    template <class Key>
    static void UpdateDictionary(std::map<Key, std::int32_t>& counts, Key key, std::int32_t modifier);

    std::vector<EConsumableType> getRandomItemList; // reused by the random pick
    std::map<EConsumableType, std::int32_t> _consumables;
    std::map<ECollectableType, std::int32_t> _collectables;
    std::set<SkinTuple> _customizations;
    const Profile& _profile;
};

} // namespace Quillane
