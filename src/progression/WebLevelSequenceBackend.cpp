/*
 * Opens and updates level sequences through the web API, using the account's credentials and
 * current profile. Both calls follow one path: without a profile they report NullRequest at once,
 * otherwise they send the request and translate its answer into a failure kind and a value for
 * done.
 */
#include "progression/WebLevelSequenceBackend.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"

namespace Quillane {

namespace {

// HTTP is tested first, so a request that reports both errors counts as an HTTP failure.
template <class TRequest> ESequenceRequestFailure FailureOf(const TRequest& request) {
    if (request.GetIsHttpError()) return ESequenceRequestFailure::Http;
    if (request.GetIsNetworkError()) return ESequenceRequestFailure::Network;
    return ESequenceRequestFailure::None;
}

} // namespace

void WebLevelSequenceBackend::CreateLevelSequence(
    std::function<void(ESequenceRequestFailure, std::optional<std::uint64_t>)> done) {
    Account& account = Account::Singleton();
    // Here done runs before the method returns, so the caller must be ready for its callback
    // before calling.
    if (!account.CurrentProfile()) return done(ESequenceRequestFailure::NullRequest, std::nullopt);
    auto request = WebAPI::Instance().CreateLevelSequence(
        account.Login, account.Password, Account::ConnectionKey(), *account.CurrentProfile());
    request->SubscribeOnce([done](auto& answer) {
        const ESequenceRequestFailure failure = FailureOf(answer);
        // An answer with no error but no result gives None and no id: the caller must check the id
        // as well as the failure.
        if (failure != ESequenceRequestFailure::None || !answer.Result) return done(failure, std::nullopt);
        done(failure, answer.Result->id);
    });
}

void WebLevelSequenceBackend::UpdateLevelSequence(
    std::uint64_t sequenceId, bool cancelled,
    std::function<void(ESequenceRequestFailure, ILevelSessionBackend::Rewards)> done) {
    Account& account = Account::Singleton();
    if (!account.CurrentProfile()) return done(ESequenceRequestFailure::NullRequest, {});
    auto request =
        WebAPI::Instance().UpdateLevelSequence(account.Login, account.Password, Account::ConnectionKey(),
                                               *account.CurrentProfile(), sequenceId, cancelled);
    request->SubscribeOnce([done](auto& answer) {
        const ESequenceRequestFailure failure = FailureOf(answer);
        // Unlike creation, a missing result cannot be told apart here: the failure stays None and
        // the rewards are those of ResultOrDefault.
        done(failure, failure == ESequenceRequestFailure::None ? answer.ResultOrDefault().rewards
                                                               : ILevelSessionBackend::Rewards{});
    });
}

} // namespace Quillane
