/*
 * Carries out the account's scene changes. The hub and one way home go through the loading screen,
 * while LoadHomeDirect asks the scene manager itself.
 */
#include "backend/AccountNavigator.h"

#include "app/Loading.h"
#include "app/SceneLabel.h"
#include "backend/IRunningLevel.h"
#include "platform/core/Application.h"
#include "platform/core/Installed.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void AccountNavigator::LoadHub() {
    if (!Application::isQuitting()) Loading::LoadScene(SceneLabel::Skate);
}

void AccountNavigator::LoadHomeDirect() {
    if (!Application::isQuitting()) SceneManager::LoadScene(SceneLabel::Home);
}

void AccountNavigator::LoadHomeThroughLoading() {
    if (!Application::isQuitting()) Loading::LoadScene(SceneLabel::Home);
}

void AccountNavigator::CancelRunningLevel() {
    // No installed level means nothing to cancel; unlike the loads, this runs even while quitting.
    if (IRunningLevel* level = Installed<IRunningLevel>::Get()) level->Cancel();
}

} // namespace Quillane
