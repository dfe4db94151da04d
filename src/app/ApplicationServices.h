#pragma once

namespace Quillane {

// The components that serve the whole run (low memory, quit, the GUI's event system), on one persistent
// object "Application".
void StartApplicationServices();

} // namespace Quillane
