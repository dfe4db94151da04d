#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

#include <functional>

namespace Quillane {

class Canvas;
class Scene;

// The modal shown when a backend answer cannot be read: one button that retries the call. Placed in a
// scene and kept across loads; the first instance registers, later ones destroy themselves.
class ConnectionErrorModal : public SceneSingleton<ConnectionErrorModal> {
public:
    static constexpr const char* MESSAGE = "Oups ! Le serveur ne répond pas comme prévu.";
    static constexpr const char* RETRY_CAPTION = "Réessayer";

    static ConnectionErrorModal* Instance() { return SceneSingleton::Instance(); }
    // Builds the modal (hidden) in a scene: its canvas above every screen, the message and the button.
    static ConnectionErrorModal& Create(Scene& scene);

    // Keeps the callback and shows the modal.
    void ShowError(std::function<void()> retry);
    // The button: hides the modal and calls the kept callback (which stays kept).
    void Retry();
    bool IsShown() const;

    std::function<void()> retryButtonCallback;
    Ref<Canvas> canvas;

protected:
    void AwakeInstance() override;
};

} // namespace Quillane
