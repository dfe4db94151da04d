/*
 * Forwards static calls to the current engine. Quit and the state queries accept that there is
 * none and then do nothing or return false, while the event accessors go through Engine::Current,
 * which throws.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace Quillane {

std::string_view Application::version() {
    return QUILLANE_VERSION;
}

void Application::Quit() {
    if (Engine* engine = Engine::TryCurrent()) engine->RequestQuit();
}

bool Application::quitRequested() {
    const Engine* engine = Engine::TryCurrent();
    return engine && engine->quitRequested();
}

bool Application::isPlaying() {
    return Engine::TryCurrent() != nullptr;
}

bool Application::isQuitting() {
    const Engine* engine = Engine::TryCurrent();
    return engine && engine->isQuitting();
}

// The event is a member of the current engine, so subscriptions end with that engine.
Event<bool>& Application::focusChanged() {
    return Engine::Current().focusChanged;
}
Event<bool>& Application::pauseChanged() {
    return Engine::Current().pauseChanged;
}
Event<>& Application::quitting() {
    return Engine::Current().quitting;
}
Event<>& Application::lowMemory() {
    return Engine::Current().lowMemory;
}

} // namespace Quillane
