#pragma once

#include "api/ServerContext.h"
#include "api/ServerModule.h"

#include <memory>

namespace Quillane::Server {

// Profiles, progression, inventory, dashboard and analytics: migrates their tables, reads the level
// indexes and phoneme groups from the content folder, registers the routes and lends the account
// module the list of an account's profiles.
std::unique_ptr<ServerModule> MakeProgressModule(ServerContext& context);

} // namespace Quillane::Server
