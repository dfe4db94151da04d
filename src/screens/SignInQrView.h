#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/ICameraFactory.h"

#include <memory>

namespace Quillane {

class RawImage;
class SignInMenu;

// The sign-in page's QR view: films with a camera, shows what it sees, and signs in with the first
// QR code it reads (the single-use text another device of the family shows). The camera is released
// when the view hides.
class SignInQrView : public Component {
public:
    Ref<SignInMenu> signIn;
    Ref<RawImage> preview;
    Ref<GameObject> switchCameraButton;
    Ref<GameObject> noCameraMessage;
    // The cameras it films with: the installed ones unless a test sets its own; none without either.
    std::shared_ptr<ICameraFactory> cameras;

    // The next camera, after the last the first; restarts it.
    void SwitchCamera();
    void Hide();
    int cameraIndex() const { return _cameraIndex; }
    bool cameraRunning() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartCamera();
    int CameraCount() const;

    std::unique_ptr<ICameraSource> _camera;
    CameraFrame _frame;
    int _cameraIndex = 0;
    bool _started = false;
};

} // namespace Quillane
