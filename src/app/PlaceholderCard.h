#pragma once

#include <string>

namespace Quillane {

class RectTransform;
class Transform;

// The friendly card a screen shows until its feature lands: Fenouil, a French title, « Bientôt ici ! »
// and a small line naming it. Returns the card, so a caller can add a button under the text.
RectTransform& BuildPlaceholderCard(Transform& parent, const std::string& title, const std::string& detail);

} // namespace Quillane
