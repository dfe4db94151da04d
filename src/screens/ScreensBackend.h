#pragma once

#include "screens/IScreensBackend.h"

#include <memory>

namespace Quillane {

// The backend the account screens call: WebAPI unless a test put its own in place.
class ScreensBackend {
public:
    static IScreensBackend& Get();
    // nullptr restores WebAPI.
    static void Set(std::shared_ptr<IScreensBackend> backend);
};

} // namespace Quillane
