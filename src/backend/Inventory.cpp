/*
 * Keeps a profile's consumable and collectable counts in maps and its costume pieces in a set,
 * with three sets unlocked from the start. Count changes pass through UpdateDictionary, which
 * clamps them; a decrease of a consumable is then also sent to the backend through WebAPI, with
 * the account's credentials and the profile's id. The random pick, the total and the comparison
 * read the same collections.
 */
#include "backend/Inventory.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <string>

namespace Quillane {

// Only a reference to the profile is kept, so the profile must outlive its inventory.
Inventory::Inventory(const Profile& profile) : _profile(profile) {
    UnlockDefaultCustomizations();
}

void Inventory::UnlockDefaultCustomizations() {
    AddCUstomizations({ESkinSetType::Default, ESkinSetType::PussInBoots, ESkinSetType::Christmas});
}

void Inventory::AddCUstomizations(const std::vector<ESkinSetType>& sets) {
    for (ESkinSetType set : sets)
        for (int slot = 0; slot < static_cast<int>(ESkinItemTarget::COUNT); ++slot)
            AddCustomization(set, static_cast<ESkinItemTarget>(slot));
}

void Inventory::AddCustomization(ESkinSetType set, ESkinItemTarget slot) {
    _customizations.insert({set, slot});
}

bool Inventory::IsCustomizationUnlocked(ESkinSetType set, ESkinItemTarget slot) const {
    return _customizations.count({set, slot}) > 0;
}

template <class Key>
void Inventory::UpdateDictionary(std::map<Key, std::int32_t>& counts, Key key, std::int32_t modifier) {
    const auto found = counts.find(key);
    // The sum is taken in 64 bits so it cannot overflow before the clamp: 2 with modifier -5 gives
    // 0, and INT32_MAX with modifier 1 stays INT32_MAX. A key that falls to 0 stays in the map, so
    // readers must treat 0 as none.
    const std::int64_t old = found == counts.end() ? 0 : found->second;
    counts[key] = static_cast<std::int32_t>(std::clamp<std::int64_t>(old + modifier, 0, INT32_MAX));
}

void Inventory::UpdateConsumable(EConsumableType type, std::int32_t modifier) {
    if (type == EConsumableType::None) return;
    UpdateDictionary(_consumables, type, modifier);
    // Only decreases are sent; an increase or a zero changes this mirror alone.
    if (modifier < 0) UseConsumable(type, modifier);
}

void Inventory::UseConsumable(EConsumableType type, std::int32_t modifier) {
    const Account& account = Account::Singleton();
    WebAPI::Instance().UseConsumable(account.Login, account.Password, Account::ConnectionKey(), _profile.ID,
                                     static_cast<std::int32_t>(type), modifier);
}

void Inventory::UpdateCollectable(ECollectableType type, std::int32_t modifier) {
    if (type == ECollectableType::None) return;
    UpdateDictionary(_collectables, type, modifier);
}

std::int32_t Inventory::GetQuantity() const {
    // Summed in 64 bits and capped at the end, as several large counts could overflow 32 bits.
    std::int64_t total = 0;
    for (const auto& [type, count] : _consumables)
        total += count;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::int32_t Inventory::GetQuantity(EConsumableType type) const {
    const auto found = _consumables.find(type);
    return found == _consumables.end() ? 0 : found->second;
}

EConsumableType Inventory::GetRandomAvailableItem(const std::function<int(int)>& drawIndex) {
    getRandomItemList.clear();
    // Each type enters the list once, however many are held: 5 apples, 1 plum and 0 cherries give
    // two entries, each as likely.
    for (const auto& [type, count] : _consumables)
        if (count > 0) getRandomItemList.push_back(type);
    if (getRandomItemList.empty()) return EConsumableType::None;
    const int count = static_cast<int>(getRandomItemList.size());
    // The clamp keeps a drawn index inside the list: with 3 entries, 3 becomes 2 and -1 becomes 0.
    const int index = std::clamp(drawIndex(count), 0, count - 1);
    return getRandomItemList[static_cast<std::size_t>(index)];
}

EConsumableType Inventory::EatRandomItem(const std::function<int(int)>& drawIndex) {
    const EConsumableType item = GetRandomAvailableItem(drawIndex);
    // The drawn item has a count of at least 1, so the stored count drops by exactly the 1
    // reported.
    if (item != EConsumableType::None) UpdateConsumable(item, -1);
    return item;
}

bool Inventory::GetItemTaste(EConsumableType type) {
    // Relies on the fruits being numbered without gaps from Blueberry (1) to Strawberry (8); a
    // fruit numbered outside that range would give false.
    return type >= EConsumableType::Blueberry && type <= EConsumableType::Strawberry;
}

std::shared_ptr<Sprite> Inventory::GetItemSprite(EConsumableType type) {
    // None is no item: it has no picture to look for.
    const std::string_view name = type == EConsumableType::None ? "" : ConsumableTypeName(type);
    // An empty name, from None or a value outside the enumeration, skips the load and gives no
    // sprite.
    std::shared_ptr<Sprite> sprite =
        name.empty() ? nullptr : Resources::Load<Sprite>("Inventory/Items/" + std::string(name));
#ifndef NDEBUG
    if (!sprite) Log::Error("Cannot find texture for item {}", name);
#endif
    return sprite;
}

// The pieces unlocked by the constructor go as well, until UnlockDefaultCustomizations is called
// again.
void Inventory::Clear() {
    _consumables.clear();
    _collectables.clear();
    _customizations.clear();
}

namespace {

template <class Key, class Name>
void CountDifferences(const std::map<Key, std::int32_t>& here, const std::map<Key, std::int32_t>& there,
                      Name name, std::string& out) {
    // The union of both key sets, so an item known to one side only is still compared, with 0 for
    // the other; the set's order fixes the order of the lines.
    std::set<Key> keys;
    for (const auto& [key, count] : here)
        keys.insert(key);
    for (const auto& [key, count] : there)
        keys.insert(key);
    for (Key key : keys) {
        const auto a = here.find(key), b = there.find(key);
        const std::int32_t mine = a == here.end() ? 0 : a->second, theirs = b == there.end() ? 0 : b->second;
        if (mine != theirs)
            out += name(key) + ": " + std::to_string(mine) + " here, " + std::to_string(theirs) + " there\n";
    }
}

std::string PieceName(SkinTuple piece) {
    return "piece " + std::to_string(static_cast<int>(piece.skinSetType)) + "/" +
           std::to_string(static_cast<int>(piece.skinItemTarget));
}

} // namespace

std::string Inventory::DifferencesFrom(const Inventory& other) const {
    std::string out;
    CountDifferences(
        _consumables, other._consumables,
        [](EConsumableType type) {
            const std::string_view name = ConsumableTypeName(type);
            return name.empty() ? "item " + std::to_string(static_cast<int>(type)) : std::string(name);
        },
        out);
    CountDifferences(
        _collectables, other._collectables,
        [](ECollectableType type) {
            return type == ECollectableType::Star ? std::string("Star")
                                                  : "collectable " + std::to_string(static_cast<int>(type));
        },
        out);
    // Pieces have no counts, so two passes are needed, one for what each side has alone.
    for (SkinTuple piece : _customizations)
        if (!other._customizations.count(piece)) out += PieceName(piece) + ": here only\n";
    for (SkinTuple piece : other._customizations)
        if (!_customizations.count(piece)) out += PieceName(piece) + ": there only\n";
    return out;
}

} // namespace Quillane
