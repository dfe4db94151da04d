#pragma once

namespace Quillane {

class RectTransform;
class SignInMenu;
class SignInQrView;

// Over the sign-in page, hidden until opened: what the camera sees, until it reads a sign-in QR code.
SignInQrView& BuildSignInQrView(RectTransform& page, SignInMenu& menu);

} // namespace Quillane
