#pragma once

namespace Quillane {

// The components that watch the whole run (low memory, quit), on one persistent object "Application".
void StartApplicationServices();

} // namespace Quillane
