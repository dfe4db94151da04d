/*
 * Installs the account state provider, then the analytics bridge, then the two scene singletons,
 * which are created only when no instance exists, so a second call adds no second modal or
 * session.
 */
#include "backend/BackendServices.h"

#include "backend/AccountSession.h"
#include "backend/BackendAccountState.h"
#include "backend/BackendAnalytics.h"
#include "backend/ConnectionErrorModal.h"
#include "platform/core/SceneManager.h"

#include <memory>

namespace Quillane {

void StartBackendServices() {
    AccountState::SetProvider(std::make_shared<BackendAccountState>());
    BackendAnalytics::Connect();
    Scene& scene = SceneManager::GetActiveScene();
    if (!ConnectionErrorModal::Instance()) ConnectionErrorModal::Create(scene);
    if (!AccountSession::Instance()) AccountSession::Create(scene);
}

} // namespace Quillane
