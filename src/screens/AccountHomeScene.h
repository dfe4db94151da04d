#pragma once

namespace Quillane {

class Scene;

// "Home" with the account pages: welcome, sign-in, resend validation, forgotten password, profile
// editing, profile selection, account creation, and the parental gate above them.
void BuildAccountHomeScene(Scene& scene);

} // namespace Quillane
