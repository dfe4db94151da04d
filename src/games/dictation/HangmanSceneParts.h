#pragma once

namespace Quillane {

class OnMainImageClick;
class PeaSpawner;
class Peapod;
class PeapodEndWordDisplay;
class Scene;
class SceneArt;
class SpriteRenderer;
class SquashBump;
class WordPicture;
struct HangmanPeasLayout;
struct HangmanPictureLayout;
struct HangmanPodLayout;
struct HangmanSparklesLayout;
struct HangmanWrittenWordLayout;

// The word dictation scene's own builder parts, each made from its member of the layout record
// (the backdrop, the gauge and Fenouil are the frame's, ActivitySceneParts.h).

// The word's picture on its card.
struct WordPictureParts {
    WordPicture& picture;
    SpriteRenderer& frame;
    SquashBump& bump;
    OnMainImageClick& click;
};
WordPictureParts BuildWordPicture(Scene& scene, SceneArt& art, const HangmanPictureLayout& layout);

// The pod with its slots, its ends and its timed sequences, the set that links the play and the hints.
Peapod& BuildPeapod(Scene& scene, SceneArt& art, const HangmanPodLayout& layout,
                    const WordPictureParts& picture, const HangmanPictureLayout& pictureLayout);

// The word written out on the pod once it is spelled.
PeapodEndWordDisplay& BuildWrittenWord(Peapod& pod, const HangmanWrittenWordLayout& layout);

// The sparkles that fly from the pod to the peas.
void BuildSparkles(Peapod& pod, SceneArt& art, const HangmanSparklesLayout& layout);

// The pool of peas and the zone they are spread over.
PeaSpawner& BuildPeas(Scene& scene, SceneArt& art, const HangmanPeasLayout& layout);

} // namespace Quillane
