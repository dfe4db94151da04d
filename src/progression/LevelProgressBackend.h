#pragma once

#include "progression/ILevelProgressBackend.h"

#include <memory>

namespace Quillane {

// The progress backend the level menu and the hub's entrances ask (the backend client's unless a test
// sets its own; nullptr puts the backend client's back).
ILevelProgressBackend& LevelProgressBackend();
void SetLevelProgressBackend(std::shared_ptr<ILevelProgressBackend> backend);

} // namespace Quillane
