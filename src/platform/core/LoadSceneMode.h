#pragma once

namespace Quillane {

// Single replaces every loaded scene (the persistent scene stays); Additive adds on top.
enum class LoadSceneMode { Single, Additive };

} // namespace Quillane
