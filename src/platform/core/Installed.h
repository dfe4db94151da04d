#pragma once

#include <memory>
#include <utility>

namespace Quillane {

// The one process-wide implementation of an interface that a subsystem calls but does not choose:
// the composition root installs it at start-up, a test installs its own and puts nothing back after.
// Get() is nullptr while none is installed; callers say what that means.
template <class Interface> class Installed {
public:
    static void Install(std::shared_ptr<Interface> implementation) { Slot() = std::move(implementation); }
    static Interface* Get() { return Slot().get(); }
    static const std::shared_ptr<Interface>& Shared() { return Slot(); }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        return slot;
    }
};

} // namespace Quillane
