#pragma once

namespace Quillane {

class Scene;

// "LibraryReader", loaded on top of the library home: the book sheet, the reading view with its
// page-curl book and controls, and the end page.
void BuildLibraryReaderScene(Scene& scene);

} // namespace Quillane
