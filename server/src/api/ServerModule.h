#pragma once

namespace Quillane::Server {

// A group of endpoints with its stores, kept alive as long as the server runs. A module builds
// its stores, migrates its tables and registers its routes when it is made.
class ServerModule {
public:
    virtual ~ServerModule() = default;
};

} // namespace Quillane::Server
