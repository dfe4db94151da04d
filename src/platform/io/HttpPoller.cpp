/*
 * Ties the client to the engine's frame: Awake subscribes Poll, and OnDestroy unsubscribes it,
 * using TryCurrent because the engine may be gone by then.
 */
#include "platform/io/HttpPoller.h"

#include "platform/core/Engine.h"
#include "platform/core/PersistentService.h"

namespace Quillane {

HttpPoller& HttpPoller::Instance() {
    return *PersistentService<HttpPoller>::Get("Http");
}

void HttpPoller::Awake() {
    _polling = Engine::Current().stage(FrameStage::EarlyUpdate).Subscribe([this] { _client.Poll(); });
}

void HttpPoller::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->stage(FrameStage::EarlyUpdate).Unsubscribe(_polling);
}

} // namespace Quillane
