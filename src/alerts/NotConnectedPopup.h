#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

#include <functional>
#include <string>

namespace Quillane {

class Button;
class Canvas;
class ConnectionChecker;
class Scene;

// Covers the screen with a "not connected" panel while the device has no network (its
// ConnectionChecker decides). The first instance of a scene registers; it is not kept across loads.
class NotConnectedPopup : public SceneSingleton<NotConnectedPopup> {
public:
    static constexpr float _waitingDuration = 10;
    static constexpr const char* MESSAGE =
        "Pas de connexion internet. Vérifie que la tablette est connectée.";

    NotConnectedPopup() : SceneSingleton({.keepAcrossLoads = false}) {}
    static NotConnectedPopup* Instance() { return SceneSingleton::Instance(); }
    // The popup (hidden) with its checker, on a canvas above the screens of a scene.
    static NotConnectedPopup& Create(Scene& scene);

    void Show();
    void Hide();
    bool IsShown() const;
    // A way on that needs no network, as a button under the message (playing without an account).
    void SetOfflineAction(const std::string& label, std::function<void()> action);

    Ref<ConnectionChecker> connectionChecker;
    Ref<Canvas> canvas;
    Ref<Button> offlineButton; // hidden until an offline action is set

protected:
    void AwakeInstance() override;
};

} // namespace Quillane
