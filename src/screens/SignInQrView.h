#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/ICameraSource.h"

#include <functional>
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
    // The cameras of this machine: how many, and one by index. V4L2 webcams unless a test sets them.
    std::function<int()> cameraCount;
    std::function<std::unique_ptr<ICameraSource>(int index)> openCamera;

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

    std::unique_ptr<ICameraSource> _camera;
    CameraFrame _frame;
    int _cameraIndex = 0;
    bool _started = false;
};

} // namespace Quillane
