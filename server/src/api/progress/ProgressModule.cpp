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
    explicit ProgressModule(ServerContext& context)
        : _store(context.progress), _catalog(ContentCatalog::Load(context.config.contentDirectory)),
          _access(context.auth, _store), _profiles(Services(context)), _play(Services(context)),
          _inventory(Services(context)), _dashboard(Services(context)), _analytics(Services(context)) {
        context.profiles = &_profiles;
        RegisterRoutes(context.router);
    }

private:
    ProgressServices Services(ServerContext& context) { return {context, _store, _access, _catalog}; }

    template <class TBody, class TResult, class TService>
    static void Route(Router& router, const char* path, TService& service,
                      TResult (TService::*method)(const TBody&, const RequestContext&)) {
        router.Post<TBody, TResult>(path,
                                    [&service, method](const TBody& body, const RequestContext& request) {
                                        return (service.*method)(body, request);
                                    });
    }

    void RegisterRoutes(Router& router) {
        Route(router, "/api/createProfile.php", _profiles, &ProfileService::CreateProfile);
        Route(router, "/api/updateProfile.php", _profiles, &ProfileService::UpdateProfile);
        Route(router, "/api/createProfileSession.php", _profiles, &ProfileService::CreateProfileSession);
        Route(router, "/api/updateProfileSession.php", _profiles, &ProfileService::UpdateProfileSession);
        Route(router, "/api/profileProgress.php", _profiles, &ProfileService::ProfileProgress);
        Route(router, "/api/profileStats.php", _profiles, &ProfileService::ProfileStats);
        Route(router, "/api/accountProfilesProgress.php", _dashboard,
              &DashboardService::AccountProfilesProgress);
        Route(router, "/api/inventory.php", _inventory, &InventoryService::Inventory);
        Route(router, "/api/useConsumable.php", _inventory, &InventoryService::UseConsumable);
        Route(router, "/api/nextLevel.php", _play, &PlayService::NextLevel);
        Route(router, "/api/createLevelSession.php", _play, &PlayService::CreateLevelSession);
        Route(router, "/api/updateLevelSession.php", _play, &PlayService::UpdateLevelSession);
        Route(router, "/api/createMistake.php", _play, &PlayService::CreateMistake);
        Route(router, "/api/createLevelSequence.php", _play, &PlayService::CreateLevelSequence);
        Route(router, "/api/updateLevelSequence.php", _play, &PlayService::UpdateLevelSequence);
        Route(router, "/api/getAdvices.php", _dashboard, &DashboardService::GetAdvices);
        Route(router, "/api/analytics.php", _analytics, &AnalyticsService::Analytics);
    }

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
