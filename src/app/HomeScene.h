#pragma once

namespace Quillane {

class Scene;

// "Home": the page host with the welcome page and the account pages (placeholders until they land).
void BuildHomeScene(Scene& scene);

} // namespace Quillane
