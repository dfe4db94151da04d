/*
 * Releases a span's descriptor just once, since spans cannot be copied.
 */
#include "http/FileSpan.h"

#include <unistd.h>

namespace Quillane::Server {

FileSpan::~FileSpan() {
    // Descriptor 0 is valid; only negatives are skipped.
    if (_descriptor >= 0) ::close(_descriptor);
}

} // namespace Quillane::Server
