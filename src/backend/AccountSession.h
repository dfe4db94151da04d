#pragma once

#include "platform/core/SceneSingleton.h"

#include <chrono>
#include <optional>

namespace Quillane {

class Scene;

// Keeps the signed-in account's backend sessions alive: renews the connection key every 300 s, tells
// the backend every 60 s that both sessions are in use, and ends the account session when the key
// cannot be renewed, when the application comes back after more than an hour away, or when it quits.
// Both tasks run on unscaled time and do nothing without a session.
class AccountSession : public SceneSingleton<AccountSession> {
public:
    static constexpr double REFRESH_CONNECTION_KEY_SECONDS = 300;
    static constexpr double UPDATE_SESSIONS_SECONDS = 60;
    static constexpr std::chrono::seconds MAX_TIME_AWAY{3600};

    static AccountSession* Instance() { return SceneSingleton::Instance(); }
    static AccountSession& Create(Scene& scene);

    void RefreshConnectionKey();
    void UpdateSessionsOnServer();

    std::optional<std::chrono::system_clock::time_point> pauseBeginTime;

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LeaveFor(); // focus lost or paused
    void ComeBack();
};

} // namespace Quillane
