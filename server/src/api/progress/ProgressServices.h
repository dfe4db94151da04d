#pragma once

#include "api/ServerContext.h"
#include "api/progress/ProgressAccess.h"
#include "domain/ContentCatalog.h"
#include "storage/ProgressStore.h"

namespace Quillane::Server {

// What the progress handlers share: the server's context, the store, the access rule and the content.
struct ProgressServices {
    ServerContext& server;
    ProgressStore& store;
    ProgressAccess& access;
    const ContentCatalog& catalog;
};

} // namespace Quillane::Server
