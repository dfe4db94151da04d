#pragma once

namespace Quillane {

class Scene;

// "LibraryHome": the library manager, the page of rows of books under the featured book, and its
// loading screen.
void BuildLibraryHomeScene(Scene& scene);

} // namespace Quillane
