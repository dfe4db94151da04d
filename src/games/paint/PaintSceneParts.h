#pragma once

namespace Quillane {

class DrawLine;
class PaintFrontCanvas;
class PaintFrontCanvasBackground;
class Scene;
class SceneArt;
class ScreenshotButton;
struct PaintButtonsLayout;
struct PaintChristmasLayout;
struct PaintPageLayout;
struct PaintToolsLayout;

// The paint scene's own builder parts (the backdrop, Fenouil and the home button are the frame's,
// ActivitySceneParts.h).

// The strokes' container, the sparkles and the drawing controller.
DrawLine& BuildPage(Scene& scene, SceneArt& art, const PaintPageLayout& layout);
// The four tool buttons, the seven inks and the dot of the chosen ink.
PaintFrontCanvas& BuildPaintTools(Scene& scene, SceneArt& art, DrawLine& page,
                                  const PaintToolsLayout& layout);
// The clear, camera and end buttons, with the snapshot effect's pictures.
ScreenshotButton& BuildPaintButtons(Scene& scene, SceneArt& art, DrawLine& page,
                                    const PaintButtonsLayout& layout);
// The Christmas decoration (hidden until a Christmas level shows it).
PaintFrontCanvasBackground& BuildChristmasBackground(Scene& scene, SceneArt& art,
                                                     const PaintChristmasLayout& layout);

} // namespace Quillane
