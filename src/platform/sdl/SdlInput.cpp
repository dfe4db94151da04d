/*
 * Feeds SDL events to the engine and its InputSystem. Handle switches on the event type: pointer
 * positions are first turned into output pixels, keys go through ToKeyCode, and window events are
 * passed on to HandleWindow unless they close the window. The two handlers also keep the
 * minimized, hidden and background flags that visible() combines. Sizes are not stored here but
 * arrive as a Geometry with each event, so the caller must pass the current ones.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"

namespace Quillane {

namespace {

// SDL gives finger positions as fractions of the window with y down, so the window size plays no
// part. On an 800x600 output, (0.25, 0.25) becomes (200, 450).
Vector2 FromTouch(float x, float y, const SdlInput::Geometry& g) {
    return {x * g.outputWidth, (1 - y) * g.outputHeight};
}

// Right is 1 and middle is 2 here, while SDL numbers them the other way round. Handle drops the
// buttons that give -1.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

Vector2 SdlInput::ToScreen(float x, float y, const Geometry& g) {
    // A window size of zero is taken as 1 to keep the division defined. With a 1280x800 window on
    // a 2560x1600 output both scales are 2, so point (100, 50) lands on (200, 1500).
    const float sx = static_cast<float>(g.outputWidth) / std::max(1, g.windowWidth);
    const float sy = static_cast<float>(g.outputHeight) / std::max(1, g.windowHeight);
    return {x * sx, g.outputHeight - y * sy};
}

bool SdlInput::IsFullscreenToggle(const SDL_Event& event) {
    // A held key would otherwise flip the mode back and forth with each repeat.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 ||
           ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0);
}

KeyCode SdlInput::ToKeyCode(int keycode, int scancode) {
    // Letters by what the key shows (AZERTY keyboards move them); digits by position, since French
    // keyboards type them with shift.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (keycode - SDLK_a));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    // SDL puts the scancode of 0 after that of 9, outside the range tested above.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_ESCAPE:
    // The back button of Android devices does what Escape does.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

void SdlInput::HandleWindow(const SDL_Event& event, const Geometry& geometry) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _engine.NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Input is released first, so whatever the engine runs on losing focus comes after the
        // release.
        _engine.input().ReleaseAll();
        _engine.NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag makes pause and resume go out in pairs here. Maximizing a window that was not
        // minimized also reaches the cases below, and must not send a resume that no pause came
        // before.
        if (!_minimized) _engine.NotifyPause(true);
        _minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (_minimized) _engine.NotifyPause(false);
        _minimized = false;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        // Hiding changes only what visible() answers; the engine is not paused for it.
        _hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        _hidden = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Output pixels, not window points, to agree with the positions ToScreen and FromTouch
        // produce.
        _engine.SetScreenSize(geometry.outputWidth, geometry.outputHeight);
        break;
    default:
        break;
    }
}

bool SdlInput::Handle(const SDL_Event& event, const Geometry& geometry) {
    InputSystem& input = _engine.input();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return false;
    case SDL_APP_WILLENTERBACKGROUND:
        // Set before the notification, so visible() is already false while the engine handles the
        // pause.
        _background = true;
        _engine.NotifyPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        _background = false;
        _engine.NotifyPause(false);
        break;
    case SDL_APP_LOWMEMORY:
        _engine.NotifyLowMemory();
        break;
    case SDL_WINDOWEVENT:
        // Closing the window is quitting (SDL may not follow it with SDL_QUIT).
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        HandleWindow(event, geometry);
        break;
    case SDL_MOUSEMOTION:
        // Motion made up from a touch still moves the pointer, so it stays where the finger left it.
        input.MouseMove(
            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), geometry));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && MouseButton(event.button.button) >= 0) {
            // The pointer is moved first so that the press or release counts at the event's own
            // position, even if no motion event led there.
            input.MouseMove(
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), geometry));
            input.MouseButton(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_FINGERDOWN:
        input.TouchDown(static_cast<int>(event.tfinger.fingerId),
                        FromTouch(event.tfinger.x, event.tfinger.y, geometry));
        break;
    case SDL_FINGERMOTION:
        input.TouchMove(static_cast<int>(event.tfinger.fingerId),
                        FromTouch(event.tfinger.x, event.tfinger.y, geometry));
        break;
    case SDL_FINGERUP:
        input.TouchUp(static_cast<int>(event.tfinger.fingerId),
                      FromTouch(event.tfinger.x, event.tfinger.y, geometry));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key stop here; the characters it types still come separately as
        // SDL_TEXTINPUT.
        if (event.key.repeat == 0) {
            const KeyCode key = ToKeyCode(event.key.keysym.sym, event.key.keysym.scancode);
            if (key != KeyCode::None) input.Key(key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        input.Text(event.text.text);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Quillane
