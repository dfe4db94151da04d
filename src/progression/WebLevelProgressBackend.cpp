/*
 * Asks the web API for the current profile's progress and hands the outcome to a callback. The
 * return value says whether a request was made: on false, done is never called.
 */
#include "progression/WebLevelProgressBackend.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"

namespace Quillane {

bool WebLevelProgressBackend::GetProfileProgress(std::function<void(std::optional<LevelProgressList>)> done) {
    const Account& account = Account::Singleton();
    if (!account.CurrentProfile()) return false;
    auto request = WebAPI::Instance().GetProfileProgress(*account.CurrentProfile());
    request->SubscribeOnce([done](auto& answer) {
        // Network errors, HTTP errors and answers without a result all reach the caller as the
        // same empty value.
        if (answer.GetIsNetworkError() || answer.GetIsHttpError() || !answer.Result)
            return done(std::nullopt);
        done(answer.Result->progress);
    });
    return true;
}

} // namespace Quillane
