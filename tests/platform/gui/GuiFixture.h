#pragma once

#include "GuiBox.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane {

// A fresh engine with a 1280x800 screen, a canvas at one pixel a unit and an event system.
class GuiFixture : public testing::Test {
protected:
    GuiFixture() {
        engine.SetScreenSize(1280, 800);
        auto& object = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas = &object.AddComponent<Canvas>();
        canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        canvas->UpdateLayout();
        events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    RectTransform& root() { return canvas->rectTransform(); }

    RectTransform& Box(RectTransform& parent, const std::string& name, Rect area) {
        return MakeBox(parent, name, area);
    }

    // A box with an Image that catches the pointer.
    template <typename T = Image> T& Add(RectTransform& parent, const std::string& name, Rect area) {
        auto& rect = Box(parent, name, area);
        return rect.gameObject().AddComponent<T>();
    }

    void Step(double dt = 1.0 / 60) { engine.Step(dt); }

    void Press(Vector2 p) {
        engine.input().MouseMove(p);
        engine.input().MouseButton(0, true);
        Step();
    }
    void MoveTo(Vector2 p) {
        engine.input().MouseMove(p);
        Step();
    }
    void Release(Vector2 p) {
        engine.input().MouseMove(p);
        engine.input().MouseButton(0, false);
        Step();
    }
    void Click(Vector2 p) {
        Press(p);
        Release(p);
    }
    void PressKey(KeyCode key) {
        engine.input().Key(key, true);
        Step();
        engine.input().Key(key, false);
        Step();
    }
    void Type(const std::string& text) {
        engine.input().Text(text);
        Step();
    }

    // Declared before the engine: handlers may still write here while the engine takes the scene down.
    std::vector<std::string> log;
    Engine engine;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

} // namespace Quillane
