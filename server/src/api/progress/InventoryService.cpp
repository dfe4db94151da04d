/*
 * Serves requests to read what a profile holds and to use part of it up, with the ownership check
 * ahead of any store access. Reading copies the stored record into the wire types. Using up takes
 * a negative change from the body and hands the store the same amount as a positive number.
 */
#include "api/progress/InventoryService.h"

#include "http/ApiError.h"

#include <limits>

namespace Quillane::Server {

QuillaneAPI::InventoryResultBody InventoryService::Inventory(const QuillaneAPI::InventoryGetBody& body,
                                                             const RequestContext& request) {
    _services.access.RequireProfile(request, body.profileId);
    InventoryRecord record = _services.store.Inventory(body.profileId);
    QuillaneAPI::InventoryResultBody result;
    for (const InventoryItem& item : record.items)
        result.inventory.push_back({item.id, item.type, item.quantity});
    for (const WornPiece& piece : record.worn)
        result.customizations.push_back({piece.target, piece.set});
    result.avatarCharacterIndex = record.avatarCharacterIndex;
    return result;
}

QuillaneAPI::ErrorBody InventoryService::UseConsumable(const QuillaneAPI::UseConsumableBody& body,
                                                       const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    if (body.consumableType < static_cast<int32_t>(Reward::FIRST_FRUIT) ||
        body.consumableType > static_cast<int32_t>(Reward::LAST_CONSUMABLE))
        throw ApiError(400, "invalid_consumable");
    if (body.quantity >= 0) throw ApiError(400, "invalid_quantity");
    // A change of -3 becomes 3 used. The smallest int32, -2147483648, has no positive counterpart,
    // so negating it would overflow; it is taken as 2147483647 instead.
    int32_t used = body.quantity == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                                        : -body.quantity;
    _services.store.UseConsumable(body.profileId, static_cast<uint32_t>(body.consumableType), used);
    return {};
}

} // namespace Quillane::Server
