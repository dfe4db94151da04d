#pragma once

namespace Quillane {

class Button;
class GameObject;
class ReadAloudImagePanel;
class ReadAloudRows;
class ReadStoryManager;
class Scene;
struct ReadAloudEndLayout;
struct ReadAloudPageLayout;

// The stories scene's own builder parts, each made from its member of the layout record (the backdrop
// and the home button are the frame's, ActivitySceneParts.h).

// The page on its canvas: the card, the picture, the lines, the turning buttons; the manager's word and
// liaison templates.
struct ReadAloudPageParts {
    ReadAloudImagePanel& imagePanel;
    ReadAloudRows& rows;
    Button& previous;
    Button& next;
};
ReadAloudPageParts BuildReadAloudPage(Scene& scene, const ReadAloudPageLayout& layout,
                                      ReadStoryManager& manager);

// The end page, hidden until the story ends.
GameObject& BuildReadAloudEndPage(Scene& scene, const ReadAloudEndLayout& layout);

} // namespace Quillane
