#pragma once

namespace Quillane {

class ParentalGate;
class Scene;

// The parental gate of a scene, on a canvas of its own above the others: a dimmed screen, a card
// with the title, four digit boxes, a digit pad, "Effacer", "Annuler" and the note that the year is
// not kept. Hidden until opened.
ParentalGate& BuildParentalGate(Scene& scene);
// The scene's gate, or one built there, closed, for a caller whose scene has none (the overlay menu).
ParentalGate& FindOrBuildParentalGate(Scene& scene);

} // namespace Quillane
