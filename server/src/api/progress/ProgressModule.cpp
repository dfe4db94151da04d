/*
 * Builds the progress part of the server and connects it to the rest. The module owns the content
 * catalog, the access rule and the services, and lends them all the same store from the context.
 * Construction loads the content, creates the services, publishes the profile list to the context
 * and registers the routes, in that order.
 */
#include "api/progress/ProgressModule.h"

#include "api/progress/AnalyticsService.h"
#include "api/progress/DashboardService.h"
#include "api/progress/InventoryService.h"
#include "api/progress/PlayService.h"
#include "api/progress/ProfileService.h"

namespace Quillane::Server {

namespace {

class ProgressModule : public ServerModule {
public:
    // The catalog is loaded once, here, and the services see it as const, so changed content files
    // are picked up only by building a new module.
    explicit ProgressModule(ServerContext& context)
        : _store(context.progress), _catalog(ContentCatalog::Load(context.config.contentDirectory)),
          _access(context.auth, _store), _profiles(Services(context)), _play(Services(context)),
          _inventory(Services(context)), _dashboard(Services(context)), _analytics(Services(context)) {
        // This pointer leads into the module itself, so it is valid only as long as the module
        // lives.
        context.profiles = &_profiles;
        RegisterRoutes(context.router);
    }

private:
    // Called while the members are still being constructed; it must not be used before _store,
    // _access and _catalog are ready, as it hands out references to them.
    ProgressServices Services(ServerContext& context) { return {context, _store, _access, _catalog}; }

    // Each path is tied to a service object and one of its methods. The paths are what clients
    // call, so renaming one breaks them.
    void RegisterRoutes(Router& router) {
        router.Post("/api/createProfile.php", _profiles, &ProfileService::CreateProfile);
        router.Post("/api/updateProfile.php", _profiles, &ProfileService::UpdateProfile);
        router.Post("/api/createProfileSession.php", _profiles, &ProfileService::CreateProfileSession);
        router.Post("/api/updateProfileSession.php", _profiles, &ProfileService::UpdateProfileSession);
        router.Post("/api/profileProgress.php", _profiles, &ProfileService::ProfileProgress);
        router.Post("/api/profileStats.php", _profiles, &ProfileService::ProfileStats);
        router.Post("/api/accountProfilesProgress.php", _dashboard,
                    &DashboardService::AccountProfilesProgress);
        router.Post("/api/inventory.php", _inventory, &InventoryService::Inventory);
        router.Post("/api/useConsumable.php", _inventory, &InventoryService::UseConsumable);
        router.Post("/api/nextLevel.php", _play, &PlayService::NextLevel);
        router.Post("/api/createLevelSession.php", _play, &PlayService::CreateLevelSession);
        router.Post("/api/updateLevelSession.php", _play, &PlayService::UpdateLevelSession);
        router.Post("/api/createMistake.php", _play, &PlayService::CreateMistake);
        router.Post("/api/createLevelSequence.php", _play, &PlayService::CreateLevelSequence);
        router.Post("/api/updateLevelSequence.php", _play, &PlayService::UpdateLevelSequence);
        router.Post("/api/getAdvices.php", _dashboard, &DashboardService::GetAdvices);
        router.Post("/api/analytics.php", _analytics, &AnalyticsService::Analytics);
    }

    // Members are constructed in the order declared here, whatever the initializer list says. The
    // store, catalog and access rule must stay above the services that refer to them, which also
    // means the services are destroyed first.
    ProgressStore& _store;
    ContentCatalog _catalog;
    ProgressAccess _access;
    ProfileService _profiles;
    PlayService _play;
    InventoryService _inventory;
    DashboardService _dashboard;
    AnalyticsService _analytics;
};

} // namespace

std::unique_ptr<ServerModule> MakeProgressModule(ServerContext& context) {
    return std::make_unique<ProgressModule>(context);
}

} // namespace Quillane::Server
