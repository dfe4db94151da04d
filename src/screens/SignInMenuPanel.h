#pragma once

namespace Quillane {

class RectTransform;
class SignInMenu;

// The sign-in page: the credentials, the sign-in button, the ways to the other account pages and the
// QR view.
SignInMenu& BuildSignInMenu(RectTransform& pages);

} // namespace Quillane
