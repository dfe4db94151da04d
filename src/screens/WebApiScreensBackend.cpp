/*
 * Passes the screens' calls on to WebAPI and hands each answer to the caller's callback. Most
 * calls go through Answer, which forwards the answer alone; Login and CreateProfile subscribe
 * themselves because their callbacks also take a value from the result. Loading a profile's data
 * goes through the Profile and its completion event instead.
 */
#include "screens/WebApiScreensBackend.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"

#include <memory>

namespace Quillane {

namespace {

// Moves done into the subscription, which keeps it until the answer comes, after the screen's call
// has returned.
template <typename TRequest> void Answer(const TRequest& request, IScreensBackend::Done done) {
    request->SubscribeOnce([done = std::move(done)](auto& answer) { done(answer); });
}

} // namespace

void WebApiScreensBackend::Login(const std::string& login, const std::string& password,
                                 const std::string& connectionKey, std::optional<std::string> qrData,
                                 LoginDone done) {
    WebAPI::Instance()
        .Login(login, password, connectionKey, std::move(qrData))
        ->SubscribeOnce([done = std::move(done)](auto& answer) { done(answer, answer.ResultOrDefault()); });
}

void WebApiScreensBackend::CreateAccount(const std::string& login, const std::string& password, Done done) {
    Answer(WebAPI::Instance().CreateAccount(login, password), std::move(done));
}

void WebApiScreensBackend::ResendValidation(const std::string& login, Done done) {
    Answer(WebAPI::Instance().ResendValidation(login), std::move(done));
}

void WebApiScreensBackend::ForgotPassword(const std::string& login, Done done) {
    Answer(WebAPI::Instance().ForgotPassword(login), std::move(done));
}

void WebApiScreensBackend::ResetPassword(const std::string& login, const std::string& token,
                                         const std::string& password, Done done) {
    Answer(WebAPI::Instance().ResetPassword(login, token, password), std::move(done));
}

// The caller gives only the child's details; the credentials are read from the Account at the time
// of the call. A request without a result passes the default result's id, so callers should check
// the answer before using it.
void WebApiScreensBackend::CreateProfile(const std::string& name, std::int32_t age,
                                         std::int32_t baseMetaLevel, std::int32_t avatar,
                                         CreateProfileDone done) {
    const Account& account = Account::Singleton();
    WebAPI::Instance()
        .CreateProfile(account.Login, account.Password, Account::ConnectionKey(), name, age, baseMetaLevel,
                       avatar)
        ->SubscribeOnce(
            [done = std::move(done)](auto& answer) { done(answer, answer.ResultOrDefault().id); });
}

void WebApiScreensBackend::LoadAdditionalData(Profile& profile, std::function<void(bool success)> done) {
    // Shared because the handler needs its own subscription number, which is known only once
    // Subscribe has returned. The handler removes itself on the first completion, so done does not
    // run again for later loads.
    auto token = std::make_shared<Subscription>(0);
    // A weak reference, so that a handler kept by the profile does not keep the profile alive. It
    // locks only if a shared_ptr owns the profile.
    std::weak_ptr<Profile> weak = profile.weak_from_this();
    *token = profile.AdditionalDataCompleted.Subscribe([token, weak, done = std::move(done)](bool success) {
        if (auto p = weak.lock()) p->AdditionalDataCompleted.Unsubscribe(*token);
        done(success);
    });
    // Started after subscribing, so that a load that completes at once is still reported.
    profile.LoadAdditionalData();
}

} // namespace Quillane
