#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

namespace Quillane {

struct FloatColorDictionary;
class GameObject;
class Image;
class ProfileProgressionPhoneme;
class RectTransform;
class Text;
class Transform;

// The dashboard's building blocks over the account screens' style: white cards with a small grey
// heading, phoneme chips, an empty-state line. Positions and sizes in reference-canvas units.
namespace DashboardUi {

inline constexpr float ChipSize = 58;

// A card whose heading sits in its top-left corner; returns the card.
RectTransform& CreateCard(Transform& parent, std::string name, std::string heading, Vector2 position,
                          Vector2 size);
// A secondary line of text (grey, left-aligned unless told).
Text& CreateNote(Transform& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                 float fontSize = 20);
ProfileProgressionPhoneme& CreateChip(Transform& parent, std::string name, Vector2 position, float size,
                                      const std::shared_ptr<const FloatColorDictionary>& colors);
// A centred friendly line for a card or page without figures yet; hidden at first.
GameObject& CreateEmptyState(Transform& parent, std::string name, std::string text, Vector2 position,
                             Vector2 size);
// A place for a picture chosen later (an activity's icon): empty and see-through until then.
Image& CreatePicturePlace(Transform& parent, std::string name, Vector2 position, Vector2 size);
// A bar whose fill shows a share, over a pale track.
Image& CreateGauge(Transform& parent, std::string name, Color color, Vector2 position, Vector2 size);

} // namespace DashboardUi
} // namespace Quillane
