/*
 * Keeps one backend in a function-local static, created on first use. Set replaces that object, so
 * fetch the reference again with Get afterwards instead of keeping an old one.
 */
#include "screens/ScreensBackend.h"

#include "screens/WebApiScreensBackend.h"

namespace Quillane {

namespace {

std::shared_ptr<IScreensBackend>& Current() {
    static std::shared_ptr<IScreensBackend> backend = std::make_shared<WebApiScreensBackend>();
    return backend;
}

} // namespace

IScreensBackend& ScreensBackend::Get() {
    return *Current();
}

void ScreensBackend::Set(std::shared_ptr<IScreensBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<WebApiScreensBackend>();
}

} // namespace Quillane
