#pragma once

#include "backend/IAccountNavigator.h"
#include "backend/JsonWebRequest.h"
#include "backend/Profile.h"
#include "platform/core/Event.h"
#include "wire/AccountSessionBodies.h"
#include "wire/IdBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/ProfileSessionBodies.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// Who uses the application: the signed-in parent account (credentials, child profiles, the backend's
// account and profile sessions) or a guest. One instance for the process (Singleton()).
class Account {
public:
    static constexpr std::string_view AUTO_LOGIN_PROFILE_KEY = "autoLoginProfile";
    static constexpr std::string_view GUEST_MODE_COMPLETED_KEY = "GuestModeCompleted";
    static constexpr std::string_view EMAIL_KEY = "Email";
    // The guest levels (TutorialData.Levels) are six.
    static constexpr std::int32_t GUEST_LEVEL_COUNT = 6;
    static constexpr const char* GUEST_NAME = "Invité";
    static constexpr std::int32_t GUEST_AGE = 6;

    static Account& Singleton();
    // Starts over with a fresh account and the game's navigator (a new Engine in tests).
    static void Reset();
    void SetNavigator(std::shared_ptr<IAccountNavigator> navigator);

    // The device's connection key, in the protected store.
    static std::string ConnectionKey();
    static void SetConnectionKey(std::string_view key);

    bool GuestModeCompleted() const;
    void SetGuestModeCompleted(bool completed);
    bool AutoLoginProfile() const;
    std::int32_t AutoLoginProfileId() const;
    void SetAutoLoginProfileId(std::int32_t id);
    void ResetAutoLoginProfile();
    void SetGuestModeProgress(std::int32_t count);
    void GuestModeStepCompleted();

    std::size_t ProfilesCount() const { return profiles.size(); }
    std::shared_ptr<Profile> GetProfile(std::size_t index) const;
    // The profile's index in the list, -1 when absent.
    int GetProfileId(const std::shared_ptr<Profile>& profile) const;
    const std::shared_ptr<Profile>& CurrentProfile() const { return currentProfile; }
    const std::shared_ptr<Profile>& GetPreviousProfile() const { return PreviousProfile; }
    std::uint64_t AccountSessionId() const { return accountSessionId; }
    // ProfileSessionId is the backend's open session of the current profile (its creation answered).
    bool HasProfileSession() const { return _profileSessionOpen; }

    void StartSession(std::uint32_t accountId, const std::string& login, const std::string& password,
                      const std::string& connectionKey, const QuillaneAPI::LoginResultBody& answer);
    void EndSession();
    // Ends the session, then forgets the device's connection key (the next start asks for the
    // password); in that order, so the sessions' closes still carry the key.
    void LogOut();
    void SetCurrentProfile(std::shared_ptr<Profile> profile, bool guest);
    void StartGuestMode();
    void AddProfile(std::shared_ptr<Profile> profile);
    void UpdateSessionOnServer();
    void CreateDevice();
    void LinkDevice();

    std::uint32_t ID = 0;
    std::string Login;
    std::string Password; // in memory only, for this run's session
    std::int32_t guestModeProgress = 0;
    bool GuestMode = false;
    std::vector<std::shared_ptr<Profile>> profiles;
    bool CanLoadHub = true;
    std::uint64_t ProfileSessionId = 0;
    bool HasSession = false;
    Event<> SessionStarted;

private:
    Account();
    void LoadHub();

    std::shared_ptr<Profile> PreviousProfile;
    std::shared_ptr<Profile> currentProfile;
    std::uint64_t accountSessionId = 0;
    bool _currentIsGuest = false;
    // Counts profile choices: a session created for a child no longer chosen is closed on arrival.
    std::uint64_t _profileChoice = 0;
    bool _profileSessionOpen = false;
    std::shared_ptr<IAccountNavigator> _navigator;
    JsonWebRequest<QuillaneAPI::AccountSessionCreateBody, QuillaneAPI::UlongIdBody>::Pointer
        createAccountSessionRequest;
    JsonWebRequest<QuillaneAPI::ProfileSessionCreateBody, QuillaneAPI::UlongIdBody>::Pointer
        createProfileSessionRequest;
    // Answers of an account that was Reset meanwhile are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Quillane
