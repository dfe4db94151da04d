/*
 * Keeps the current progress backend in one replaceable slot.
 */
#include "progression/LevelProgressBackend.h"

#include "progression/WebLevelProgressBackend.h"

namespace Quillane {

namespace {

// Created on first use, so it does not depend on the initialisation order of other statics.
std::shared_ptr<ILevelProgressBackend>& Slot() {
    static std::shared_ptr<ILevelProgressBackend> backend = std::make_shared<WebLevelProgressBackend>();
    return backend;
}

} // namespace

// Do not keep the reference across SetLevelProgressBackend, which may destroy the object.
ILevelProgressBackend& LevelProgressBackend() {
    return *Slot();
}

void SetLevelProgressBackend(std::shared_ptr<ILevelProgressBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_shared<WebLevelProgressBackend>();
}

} // namespace Quillane
