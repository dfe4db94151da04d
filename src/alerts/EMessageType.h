#pragma once

namespace Quillane {

// The kinds of alert message, each with its colour (MessageTypesCollection).
enum class EMessageType { Error = 0, Success = 1, Info = 2 };

} // namespace Quillane
