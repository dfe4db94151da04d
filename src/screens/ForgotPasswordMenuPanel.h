#pragma once

namespace Quillane {

class ForgotPasswordMenu;
class RectTransform;

// The forgotten password: the e-mail step, the code and new password step, the success panel.
ForgotPasswordMenu& BuildForgotPasswordMenu(RectTransform& pages);

} // namespace Quillane
