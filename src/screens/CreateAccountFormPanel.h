#pragma once

namespace Quillane {

class CreateAccountForm;
class RectTransform;

// Account creation: the form, then the screen that asks to validate the e-mail; its alerts over a
// dimmed page.
CreateAccountForm& BuildCreateAccountForm(RectTransform& pages);

} // namespace Quillane
