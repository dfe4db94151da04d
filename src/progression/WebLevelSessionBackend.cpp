/*
 * Carries a level session's life to the web API: creation, mistakes, the closing report and the
 * choice of the next level. CreateLevelSession yields the id that CreateMistake and the report's
 * sessionId refer to, so it must be answered first. Except for mistakes, each call needs a current
 * profile and turns its answer into an optional value for done.
 */
#include "progression/WebLevelSessionBackend.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"

namespace Quillane {

namespace {

// Merges both error kinds and a missing result into one test, so the callbacks may read Result
// once it returns false.
template <class TRequest> bool Failed(const TRequest& request) {
    return request.GetIsNetworkError() || request.GetIsHttpError() || !request.Result;
}

} // namespace

void WebLevelSessionBackend::CreateLevelSession(ELevelType type, std::int32_t id,
                                                std::function<void(std::optional<std::uint64_t>)> done) {
    Account& account = Account::Singleton();
    // Without a profile no request is made and done runs before this method returns.
    if (!account.CurrentProfile()) return done(std::nullopt);
    auto request =
        WebAPI::Instance().CreateLevelSession(account.Login, account.Password, Account::ConnectionKey(),
                                              *account.CurrentProfile(), ToInt(type), id);
    request->SubscribeOnce([done](auto& answer) {
        done(Failed(answer) ? std::nullopt : std::optional<std::uint64_t>(answer.Result->id));
    });
}

// Nothing subscribes to the answer, so the caller learns nothing of the outcome. The session is
// named by its id alone, with no profile passed.
void WebLevelSessionBackend::CreateMistake(std::uint64_t sessionId, std::uint32_t step,
                                           const std::string& error, std::int32_t time) {
    Account& account = Account::Singleton();
    WebAPI::Instance().CreateMistake(account.Login, account.Password, Account::ConnectionKey(), sessionId,
                                     step, error, time);
}

void WebLevelSessionBackend::UpdateLevelSession(const LevelSessionReport& report,
                                                std::function<void(std::optional<Rewards>)> done) {
    Account& account = Account::Singleton();
    if (!account.CurrentProfile()) return done(std::nullopt);
    auto request = WebAPI::Instance().UpdateLevelSession(
        account.Login, account.Password, Account::ConnectionKey(), *account.CurrentProfile(),
        report.sessionId, report.cancelled, report.duration, report.durationScore, report.allowRewards);
    request->SubscribeOnce([done](auto& answer) {
        // An empty optional means the update failed; a successful one holds the answer's rewards,
        // whatever they contain.
        done(Failed(answer) ? std::nullopt : std::optional<Rewards>(answer.Result->rewards));
    });
}

void WebLevelSessionBackend::GetNextLevel(
    bool firstLevel, std::function<void(std::optional<std::pair<std::int32_t, std::int32_t>>)> done) {
    Account& account = Account::Singleton();
    if (!account.CurrentProfile()) return done(std::nullopt);
    auto request = WebAPI::Instance().GetNextLevel(*account.CurrentProfile(), firstLevel);
    request->SubscribeOnce([done](auto& answer) {
        if (Failed(answer)) return done(std::nullopt);
        // The pair is the level's type, then its index, both as the plain numbers of the answer;
        // turning the type into an ELevelType is left to the caller.
        done(std::make_pair(answer.Result->type, answer.Result->index));
    });
}

} // namespace Quillane
