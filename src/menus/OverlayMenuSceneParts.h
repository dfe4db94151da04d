#pragma once

#include "platform/core/Math.h"

#include <string>

namespace Quillane {

class Button;
class GameObject;
class OverlayMenu;
class OverlayMenuContent;
class RectTransform;
class SettingsMenu;
class Transform;

// The parts of the overlay menu's scene, each built under the part that holds it.
namespace OverlayMenuParts {

inline constexpr int SortingOrder = 800; // above the scenes and the level menu's fade, under the rewards
inline constexpr Vector2 PanelSize{1060, 640};

// A round picture button with its label underneath.
Button& IconButton(Transform& parent, std::string name, std::string label, const char* picture,
                   Vector2 position);
// The round button in the top-right corner of any screen.
GameObject& BuildOpenButton(RectTransform& shown);
// The two rows of the menu's actions: the guests' (with the way to sign in) and the families'.
OverlayMenuContent& BuildActionRows(RectTransform& panel, OverlayMenu& overlay, SettingsMenu& settings);
// Three activity cards with the page arrows, swiped on a touch screen.
SettingsMenu& BuildSettingsCarousel(RectTransform& panel);
// "Quitter le mode invité ?" over the menu, hidden until a guest taps log-out.
GameObject& BuildGuestLogoutConfirmation(RectTransform& menu, OverlayMenu& overlay);
// The credits over the whole screen, their links behind the parental gate.
GameObject& BuildCredits(RectTransform& root, SettingsMenu& settings);

} // namespace OverlayMenuParts
} // namespace Quillane
