#pragma once

namespace Quillane::Server {

// Initialises libsodium once (thread-safe); throws if the library cannot start.
void EnsureSodium();

} // namespace Quillane::Server
