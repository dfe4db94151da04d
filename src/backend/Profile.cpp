/*
 * Loads and applies what the backend keeps for one child. LoadAdditionalData queues two requests
 * through WebAPI; OnStats copies the reading figures and OnInventory hands its answer to
 * ApplyInventory, which rebuilds the inventory and then updates the avatar. Listeners learn the
 * outcome through AdditionalDataCompleted. UpdateSessionOnServer stands apart from this path and
 * reads the signed-in account instead.
 */
#include "backend/Profile.h"

#include "backend/Account.h"
#include "backend/CustomizationId.h"

#include <algorithm>

namespace Quillane {

Profile::Profile() : _inventory(*this) {
}

// The constructor is private, so std::make_shared could not call it. A shared_ptr must own the
// profile before LoadAdditionalData runs, because weak_from_this gives an empty pointer otherwise.
std::shared_ptr<Profile> Profile::Create() {
    return std::shared_ptr<Profile>(new Profile());
}

std::shared_ptr<Profile> Profile::Create(std::uint32_t id, std::string name, std::int32_t age) {
    auto profile = Create();
    profile->ID = id;
    profile->Name = std::move(name);
    profile->SetAge(age);
    return profile;
}

// Clamps instead of refusing: 2 becomes 3, 9 becomes 7, 5 stays 5.
void Profile::SetAge(std::int32_t age) {
    _age = std::max(MIN_AGE, std::min(MAX_AGE, age));
}

void Profile::LoadAdditionalData() {
    // The handlers hold the profile weakly: a profile list rebuilt meanwhile drops the answers.
    std::weak_ptr<Profile> self = weak_from_this();
    getProfileStatsRequest = WebAPI::Instance().GetProfileStats(*this);
    getProfileStatsRequest->SubscribeOnce([self](StatsRequest& request) {
        if (auto profile = self.lock()) profile->OnStats(request);
    });
    getInventoryRequest = WebAPI::Instance().GetInventory(*this);
    getInventoryRequest->SubscribeOnce([self](InventoryRequest& request) {
        if (auto profile = self.lock()) profile->OnInventory(request);
    });
}

void Profile::OnStats(StatsRequest& request) {
    if (request.GetIsNetworkError() || request.GetIsHttpError()) {
        AdditionalDataCompleted.Invoke(false);
        return;
    }
    // Success raises no event here, because the inventory request was queued second and its answer
    // is still to come.
    const QuillaneAPI::ProfileStatsResultBody answer = request.ResultOrDefault();
    ReadAloneSessions = answer.readAloneSessions;
    ReadAloneLastSessionDiff = answer.readAloneLastSessionDiff;
}

void Profile::OnInventory(InventoryRequest& request) {
    if (request.GetIsNetworkError() || request.GetIsHttpError()) {
        AdditionalDataCompleted.Invoke(false);
        return;
    }
    // The event follows the rebuild, so a listener already reads the new contents. On the failure
    // path above the old inventory stays as it was.
    ApplyInventory(request.ResultOrDefault());
    AdditionalDataCompleted.Invoke(true);
}

// The rows replace the previous contents, and a row whose item_type matches none of the three
// names is ignored.
void Profile::ApplyInventory(const QuillaneAPI::InventoryResultBody& answer) {
    ClearInventory();
    for (const auto& row : answer.inventory) {
        // Rows are counts, never uses: a negative one must not be reported back as eaten.
        if (row.item_type == CONSUMABLE_ROW)
            _inventory.UpdateConsumable(static_cast<EConsumableType>(row.item_id), std::max(0, row.quantity));
        else if (row.item_type == COLLECTABLE_ROW)
            _inventory.UpdateCollectable(static_cast<ECollectableType>(row.item_id), row.quantity);
        else if (row.item_type == CUSTOMIZATION_ROW)
            CheckAddCustomization(row);
    }
    _inventory.UnlockDefaultCustomizations();
    for (const auto& row : answer.customizations) {
        // Unknown slots or sets from a newer server are skipped rather than stored as garbage.
        if (row.customization_target < 0 ||
            row.customization_target >= static_cast<int>(ESkinItemTarget::COUNT) ||
            row.customization_set < 0 || row.customization_set >= static_cast<int>(ESkinSetType::COUNT))
            continue;
        // This loop assigns only the slots the answer lists. Target 4 with set 12 puts Thumbelina2
        // on Tail, while target 5 or set 13 equals COUNT and was skipped above.
        Avatar.Customizations[static_cast<ESkinItemTarget>(row.customization_target)] =
            static_cast<ESkinSetType>(row.customization_set);
    }
    Avatar.CharacterIndex = answer.avatarCharacterIndex;
}

void Profile::ClearInventory() {
    _inventory.Clear();
}

// An item_id that Decode cannot turn into a piece adds nothing.
void Profile::CheckAddCustomization(const QuillaneAPI::InventoryRow& row) {
    if (const auto piece = CustomizationId::Decode(row.item_id))
        _inventory.AddCustomization(piece->skinSetType, piece->skinItemTarget);
}

void Profile::UpdateSessionOnServer() {
    const Account& account = Account::Singleton();
    // Until its session id has come, the child's session is not the one ProfileSessionId names.
    if (!account.HasSession || account.CurrentProfile().get() != this || !account.HasProfileSession()) return;
    // The last argument is the closed flag: false leaves the session open.
    WebAPI::Instance().UpdateProfileSession(account.Login, account.Password, Account::ConnectionKey(), *this,
                                            account.ProfileSessionId, false);
}

} // namespace Quillane
