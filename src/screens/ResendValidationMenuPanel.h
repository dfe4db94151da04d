#pragma once

namespace Quillane {

class RectTransform;
class ResendValidationMenu;

// The page that sends the validation e-mail again.
ResendValidationMenu& BuildResendValidationMenu(RectTransform& pages);

} // namespace Quillane
