#pragma once

namespace Quillane {

// Teaches Resources to read the content records the shell uses (the avatar list). Safe to call again.
void RegisterShellResourceLoaders();

} // namespace Quillane
