#pragma once

namespace Quillane::Testing {

// A TCP port on 127.0.0.1 that was free a moment ago (another process may still take it first).
int FreeLoopbackPort();

} // namespace Quillane::Testing
