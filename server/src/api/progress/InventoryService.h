#pragma once

#include "api/progress/ProgressServices.h"
#include "wire/InventoryBodies.h"

namespace Quillane::Server {

// A profile's items and worn costume, and the items a child uses up.
class InventoryService {
public:
    explicit InventoryService(ProgressServices services) : _services(services) {}

    QuillaneAPI::InventoryResultBody Inventory(const QuillaneAPI::InventoryGetBody& body,
                                               const RequestContext& request);
    // Only a negative change is accepted (the game reports what was eaten); counts stop at zero.
    QuillaneAPI::ErrorBody UseConsumable(const QuillaneAPI::UseConsumableBody& body,
                                         const RequestContext& request);

private:
    ProgressServices _services;
};

} // namespace Quillane::Server
