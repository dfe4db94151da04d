#pragma once

#include "api/ServerContext.h"
#include "api/ServerModule.h"

#include <memory>

namespace Quillane::Server {

// The digital library: its actions under /api/digital_library/ and its files under
// /files/library/, on the context's library store and the configured library folder.
std::unique_ptr<ServerModule> MakeLibraryModule(ServerContext& context);

} // namespace Quillane::Server
