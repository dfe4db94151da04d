/*
 * Sets the game up in one call. Implementations go in behind their interfaces first, then the
 * resource loaders and the scene table, and the three groups of services start last. Code run by a
 * service can thus look up an interface, a resource or a scene registered by the earlier steps.
 */
#include "composition/Composition.h"

#include "app/ApplicationServices.h"
#include "app/ShellResources.h"
#include "backend/BackendServices.h"
#include "composition/SceneTable.h"
#include "engagement/EngagementServices.h"
#include "library/LibraryCacheRelease.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Installed.h"
#include "platform/io/DesktopMicrophonePermission.h"
#include "platform/media/V4l2CameraFactory.h"
#include "platform/notify/LibnotifyDisplay.h"
#include "progression/RunningLevelSequence.h"
#include "progression/RunningLevelSession.h"
#include "rewards/RewardScreenPresenter.h"
#include "screens/ProfileProgressionShownProfile.h"

namespace Quillane {

namespace {

// The implementations the subsystems call behind their interfaces.
void InstallImplementations() {
#ifdef __linux__
    // V4L2 is Linux's own camera interface; on other systems this function installs no
    // ICameraFactory.
    Installed<ICameraFactory>::Install(std::make_shared<V4l2CameraFactory>());
#endif
    Installed<IMicrophonePermission>::Install(std::make_shared<DesktopMicrophonePermission>());
    Installed<IRunningLevel>::Install(std::make_shared<RunningLevelSession>());
    Installed<IRewardPresenter>::Install(std::make_shared<RewardScreenPresenter>());
    Installed<ILevelSequence>::Install(std::make_shared<RunningLevelSequence>());
    Installed<ILibraryCache>::Install(std::make_shared<LibraryCacheRelease>());
    Installed<IDashboardProfile>::Install(std::make_shared<ProfileProgressionShownProfile>());
    // The reminders check Installed<INotificationDisplay>::Get() for null at each use, so the game
    // runs on without a display.
    Installed<INotificationDisplay>::Install(
        std::shared_ptr<INotificationDisplay>(LibnotifyDisplay::OpenOrLog()));
}

// Every content type's loader, once, before any scene is built.
void RegisterResourceLoaders() {
    AnimResources::RegisterLoaders(); // with the textures, pictures and sprites they name
    AudioClip::RegisterResourceLoader();
    RegisterShellResourceLoaders();
}

} // namespace

void ComposeGame() {
    InstallImplementations();
    RegisterResourceLoaders();
    RegisterScenes();
    StartApplicationServices();
    StartBackendServices();
    // Needs the display installed above: NotificationsInitializer registers its channel on it
    // once, and skips that silently when there is none.
    StartEngagementServices();
}

} // namespace Quillane
