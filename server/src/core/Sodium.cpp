#include "core/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace Quillane::Server {

void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium failed to initialise");
}

} // namespace Quillane::Server
