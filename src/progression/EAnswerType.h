#pragma once

namespace Quillane {

// The three writings of a grapheme that the memory cards show.
enum class EAnswerType { UpperCase = 0, LowerCase = 1, HandLowerCase = 2 };

} // namespace Quillane
