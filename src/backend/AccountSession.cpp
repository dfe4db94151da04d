#include "backend/AccountSession.h"

#include "backend/Account.h"
#include "backend/WebAPI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quillane {

namespace {

// Runs `step` every period of unscaled seconds, first one period after the start.
Task Every(double period, void (AccountSession::*step)(), AccountSession* session) {
    while (true) {
        co_await WaitSecondsRealtime{period};
        (session->*step)();
    }
}

} // namespace

AccountSession& AccountSession::Create(Scene& scene) {
    return GameObject::Create("AccountSession", scene).AddComponent<AccountSession>();
}

void AccountSession::Start() {
    // The keep-alives start first: when both are due in one frame they leave with the key that
    // is still valid, before the renewal replaces it.
    StartTask(Every(UPDATE_SESSIONS_SECONDS, &AccountSession::UpdateSessionsOnServer, this));
    StartTask(Every(REFRESH_CONNECTION_KEY_SECONDS, &AccountSession::RefreshConnectionKey, this));
}

void AccountSession::RefreshConnectionKey() {
    Account& account = Account::Singleton();
    if (!account.HasSession) return;
    auto request = WebAPI::Instance().RefreshConnectionKey(account.Login, Account::ConnectionKey());
    request->SubscribeOnce([](auto& answer) {
        Account& current = Account::Singleton();
        if (answer.GetIsNetworkError() || answer.GetIsHttpError()) {
            if (current.HasSession) current.EndSession();
            return;
        }
        // Stored even when the session was ended meanwhile: the next start signs in with it.
        const std::string key = answer.ResultOrDefault().connectionKey;
        if (!key.empty()) Account::SetConnectionKey(key);
    });
}

void AccountSession::UpdateSessionsOnServer() {
    Account& account = Account::Singleton();
    if (!account.HasSession) return;
    account.UpdateSessionOnServer();
    if (const auto& profile = account.CurrentProfile()) profile->UpdateSessionOnServer();
}

void AccountSession::LeaveFor() {
    // The earliest of the focus loss and the pause counts.
    if (!pauseBeginTime) pauseBeginTime = Time::Now();
}

void AccountSession::ComeBack() {
    if (!pauseBeginTime) return;
    const auto away = Time::Now() - *pauseBeginTime;
    pauseBeginTime.reset();
    Account& account = Account::Singleton();
    if (away > MAX_TIME_AWAY && account.HasSession) account.EndSession();
}

void AccountSession::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        ComeBack();
    else
        LeaveFor();
}

void AccountSession::OnApplicationPause(bool paused) {
    if (paused)
        LeaveFor();
    else
        ComeBack();
}

void AccountSession::OnApplicationQuit() {
    Account& account = Account::Singleton();
    if (account.HasSession) account.EndSession();
}

} // namespace Quillane
