/*
 * Films while the view is active and passes the first QR text it reads to the sign-in menu. The
 * _started flag drives the camera: OnEnable, SwitchCamera and OnDisable clear it, and the next
 * Update opens the camera at _cameraIndex. That index outlives hiding, so the view reopens with
 * the camera last chosen.
 */
#include "screens/SignInQrView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Installed.h"
#include "platform/core/Screen.h"
#include "platform/gui/RawImage.h"
#include "platform/media/QrReader.h"
#include "platform/render/Texture.h"
#include "screens/SignInMenu.h"

namespace Quillane {

void SignInQrView::Awake() {
    if (!cameras) cameras = Installed<ICameraFactory>::Shared();
}

int SignInQrView::CameraCount() const {
    return cameras ? cameras->CameraCount() : 0;
}

void SignInQrView::OnEnable() {
    // A desktop needs no camera permission; the first frame starts the camera.
    _started = false;
    const int count = CameraCount();
    if (switchCameraButton) switchCameraButton->SetActive(count >= 2);
    if (noCameraMessage) noCameraMessage->SetActive(count == 0);
}

bool SignInQrView::cameraRunning() const {
    return _camera && _camera->IsRunning();
}

void SignInQrView::StartCamera() {
    // Set before the attempt, so a camera that fails to start is not retried each frame.
    _started = true;
    // No camera to open: asking for one would name a device that is not there.
    _camera = CameraCount() > 0 ? cameras->OpenCamera(_cameraIndex) : nullptr;
    if (_camera && !_camera->Start(Screen::width(), Screen::height())) _camera.reset();
    if (noCameraMessage) noCameraMessage->SetActive(!_camera);
}

void SignInQrView::Update() {
    if (!_started) StartCamera();
    if (!_camera || !_camera->ReadFrame(_frame)) return;
    if (preview) preview->SetTexture(Texture::FromPixels(_frame.width, _frame.height, _frame.rgba));
    if (const auto text = QrReader::Read(_frame)) {
        // Hiding comes before the sign-in so that the view stops filming and does not read the
        // same code again.
        Hide();
        if (signIn) signIn->DoLogin(std::nullopt, *text);
    }
}

void SignInQrView::OnDisable() {
    if (_camera) _camera->Stop();
    _camera.reset();
    _started = false;
}

void SignInQrView::Hide() {
    gameObject().SetActive(false);
}

void SignInQrView::SwitchCamera() {
    const int count = CameraCount();
    if (count < 2) return;
    // Wraps around: with 2 cameras, index 0 goes to 1 and 1 goes back to 0.
    _cameraIndex = (_cameraIndex + 1) % count;
    if (_camera) _camera->Stop();
    _camera.reset();
    _started = false;
}

} // namespace Quillane
