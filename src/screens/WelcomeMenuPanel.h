#pragma once

namespace Quillane {

class RectTransform;
class WelcomeMenu;

// The welcome page: Fenouil, the title and motto, "J’ai déjà un compte" and "Je démarre".
WelcomeMenu& BuildWelcomeMenu(RectTransform& pages);

} // namespace Quillane
