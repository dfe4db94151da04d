#pragma once

namespace Quillane {

class LinesOffsetYSetter;
class Scene;
class SceneArt;
class WritingLettersCharacter;
class WritingLettersManager;
class WritingLettersTools;
struct WritingLettersCharacterLayout;
struct WritingLettersToolsLayout;
struct WritingLinesLayout;

// The letter tracing scene's own builder parts (the backdrop, Fenouil and the home button are the
// frame's, ActivitySceneParts.h).

// The letter's space, its strokes' container, the cursor, the sparkles and the tracing controller.
WritingLettersCharacter& BuildLetter(Scene& scene, SceneArt& art,
                                     const WritingLettersCharacterLayout& layout);
// The ruled lines behind the letter, which follow it.
LinesOffsetYSetter& BuildWritingLines(Scene& scene, WritingLettersCharacter& character,
                                      const WritingLinesLayout& layout, float letterUnit);
// The inks panel (closed), its toggle and the start-over button.
WritingLettersTools& BuildTools(Scene& scene, SceneArt& art, WritingLettersManager& manager,
                                const WritingLettersToolsLayout& layout);

} // namespace Quillane
