#pragma once

#include "backend/AvatarInfo.h"
#include "backend/Inventory.h"
#include "backend/WebAPI.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillane {

// One child of the account: id, name, age (3 to 7), starting phase, avatar, reading statistics and
// inventory. Built from the sign-in answer or a profile creation; its statistics and inventory are
// loaded from the backend at each pick (LoadAdditionalData). Held by shared pointer: the account's list,
// its current profile and pending answers all point at the same one.
class Profile : public std::enable_shared_from_this<Profile> {
public:
    static constexpr std::int32_t MIN_AGE = 3;
    static constexpr std::int32_t MAX_AGE = 7;
    static constexpr const char* CONSUMABLE_ROW = "consumable";
    static constexpr const char* COLLECTABLE_ROW = "collectable";
    static constexpr const char* CUSTOMIZATION_ROW = "customization";

    static std::shared_ptr<Profile> Create();
    static std::shared_ptr<Profile> Create(std::uint32_t id, std::string name, std::int32_t age);

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    std::int32_t Age() const { return _age; }
    void SetAge(std::int32_t age);

    ::Quillane::Inventory& Inventory() { return _inventory; }
    const ::Quillane::Inventory& Inventory() const { return _inventory; }

    // Queues the statistics request, then the inventory request; raises AdditionalDataCompleted(false)
    // on the first failure, (true) once the inventory is rebuilt.
    void LoadAdditionalData();
    // A backend inventory answer: the rows rebuild the inventory (the default pieces unlocked last), the
    // worn pieces and the avatar character are taken.
    void ApplyInventory(const QuillaneAPI::InventoryResultBody& answer);
    void ClearInventory();
    void CheckAddCustomization(const QuillaneAPI::InventoryRow& row);
    // The profile-session keep-alive, when this is the signed-in account's current profile.
    void UpdateSessionOnServer();

    std::uint32_t ID = 0;
    std::string Name;
    std::int32_t BaseMetaLevel = 0;
    AvatarInfo Avatar;
    std::int32_t ReadAloneSessions = 0;
    std::int32_t ReadAloneLastSessionDiff = 0;
    Event<bool> AdditionalDataCompleted;

private:
    Profile();
    using StatsRequest =
        JsonWebRequest<QuillaneAPI::ProfileStatsGetBody, QuillaneAPI::ProfileStatsResultBody>;
    using InventoryRequest = JsonWebRequest<QuillaneAPI::InventoryGetBody, QuillaneAPI::InventoryResultBody>;
    void OnStats(StatsRequest& request);
    void OnInventory(InventoryRequest& request);

    std::int32_t _age = MIN_AGE;
    ::Quillane::Inventory _inventory;
    StatsRequest::Pointer getProfileStatsRequest;
    InventoryRequest::Pointer getInventoryRequest;
};

} // namespace Quillane
