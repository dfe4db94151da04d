#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/CameraView.h"
#include "platform/render/Texture.h"

namespace Quillane {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down the z axis at its transform's x, y. It shows
// 2 × orthographicSize world units of height (10 by default) across its viewport.
// Screen points are pixels with the origin bottom-left (as Input gives them); viewport points are
// 0..1 across the camera's viewport; z of a screen or viewport point is the distance from the camera.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled camera.
    static Camera* main();
    // Active, enabled cameras by depth (then creation order): the order they draw in.
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Normalized viewport on the screen (0,0 bottom-left; whole screen by default).
    Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    // Bit i set: objects of layer i are drawn.
    unsigned cullingMask() const { return _cullingMask; }
    void SetCullingMask(unsigned mask) { _cullingMask = mask; }

    // A render target (Texture::CreateRenderTarget) the camera draws into instead of the screen;
    // its screen points are then pixels of the target. Empty: the screen.
    const Texture& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(Texture target);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The camera on an output of that pixel size (the screen, normally).
    CameraView View(int outputWidth, int outputHeight) const;

private:
    float _orthographicSize = 5;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0;
    Rect _rect{0, 0, 1, 1};
    unsigned _cullingMask = ~0u;
    Texture _targetTexture;

    // Size of what the camera draws on: its target, else the screen.
    int OutputWidth() const;
    int OutputHeight() const;
};

} // namespace Quillane
