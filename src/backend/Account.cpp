/*
 * Keeps who is signed in or playing as a guest, and mirrors it to the backend as an account
 * session and profile sessions. StartSession stores the credentials and profiles, then asks for
 * the account session; SetCurrentProfile closes the previous child's session, asks for the next
 * and loads the hub once it is answered; EndSession closes what is open. Backend calls take the
 * stored connection key at the moment they are made, so it must be set before them and cleared
 * after. Session ids arrive in callbacks, which first check that the account still exists.
 */
#include "backend/Account.h"

#include "backend/AccountNavigator.h"
#include "backend/ConnectionKeyStore.h"
#include "backend/WebAPI.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"

namespace Quillane {

namespace {

std::unique_ptr<Account>& Instance() {
    static std::unique_ptr<Account> account;
    return account;
}

bool Failed(const IJsonWebRequest& request) {
    return request.GetIsNetworkError() || request.GetIsHttpError();
}

} // namespace

Account::Account() : _navigator(std::make_shared<AccountNavigator>()) {
}

Account& Account::Singleton() {
    auto& account = Instance();
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!account) account.reset(new Account());
    return *account;
}

void Account::Reset() {
    // Destroying the old account frees its _alive, so callbacks still waiting find an expired
    // weak_ptr and return before using this.
    Instance().reset(new Account());
}

void Account::SetNavigator(std::shared_ptr<IAccountNavigator> navigator) {
    // A null navigator brings back the game's own, so _navigator is never null.
    _navigator = navigator ? std::move(navigator) : std::make_shared<AccountNavigator>();
}

std::string Account::ConnectionKey() {
    return ConnectionKeyStore::Get();
}

void Account::SetConnectionKey(std::string_view key) {
    ConnectionKeyStore::Set(key);
}

bool Account::GuestModeCompleted() const {
    // The stored flag outlives the run, while guestModeProgress is in memory only. After
    // StartGuestMode sets progress back to 0, a stored 1 still counts as completed.
    return SettingsStore::Main().GetInt(GUEST_MODE_COMPLETED_KEY, 0) == 1 ||
           guestModeProgress == GUEST_LEVEL_COUNT;
}

void Account::SetGuestModeCompleted(bool completed) {
    guestModeProgress = completed ? GUEST_LEVEL_COUNT : 0;
}

bool Account::AutoLoginProfile() const {
    return AutoLoginProfileId() != -1;
}

std::int32_t Account::AutoLoginProfileId() const {
    // -1 stands for no automatic login, which leaves 0 usable as an id.
    return SettingsStore::Main().GetInt(AUTO_LOGIN_PROFILE_KEY, -1);
}

void Account::SetAutoLoginProfileId(std::int32_t id) {
    SettingsStore::Main().SetInt(AUTO_LOGIN_PROFILE_KEY, id);
}

void Account::ResetAutoLoginProfile() {
    SetAutoLoginProfileId(-1);
}

void Account::SetGuestModeProgress(std::int32_t count) {
    guestModeProgress = count;
    if (count >= GUEST_LEVEL_COUNT) SettingsStore::Main().SetInt(GUEST_MODE_COMPLETED_KEY, 1);
}

void Account::GuestModeStepCompleted() {
    SetGuestModeProgress(guestModeProgress + 1);
}

std::shared_ptr<Profile> Account::GetProfile(std::size_t index) const {
    return index < profiles.size() ? profiles[index] : nullptr;
}

int Account::GetProfileId(const std::shared_ptr<Profile>& profile) const {
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (profiles[i] == profile) return static_cast<int>(i);
    return -1;
}

void Account::StartSession(std::uint32_t accountId, const std::string& login, const std::string& password,
                           const std::string& connectionKey, const QuillaneAPI::LoginResultBody& answer) {
    ID = accountId;
    Login = login;
    Password = password;
    GuestMode = false;
    HasSession = true;
    // A key in the answer replaces the one passed in. This comes before the device and session
    // calls below, which read the stored key.
    SetConnectionKey(answer.connectionKey.empty() ? connectionKey : answer.connectionKey);

    profiles.clear();
    for (const auto& body : answer.profiles) {
        auto profile = Profile::Create(body.id, body.name, body.age);
        profile->BaseMetaLevel = body.baseMetaLevel;
        profile->Avatar.Skin = body.avatar;
        profiles.push_back(std::move(profile));
    }

    CreateDevice();
    LinkDevice();

    // Stays 0 until the backend answers, and also if the request fails.
    accountSessionId = 0;
    createAccountSessionRequest = WebAPI::Instance().CreateAccountSession(Login, Password, ConnectionKey());
    createAccountSessionRequest->SubscribeOnce([this, alive = std::weak_ptr<int>(_alive)](auto& request) {
        if (alive.expired() || Failed(request)) return;
        accountSessionId = request.ResultOrDefault().id;
    });
    SessionStarted.Invoke();
}

void Account::EndSession() {
    if (!HasSession) {
        Log::Debug("Cannot end session : no session running");
        return;
    }
    HasSession = false;
    // Without a current profile, SetCurrentProfile(nullptr) returns at once and loads nothing, so
    // home is loaded here. With one, SetCurrentProfile loads it through the loading screen.
    if (!currentProfile) _navigator->LoadHomeDirect();
    SetCurrentProfile(nullptr, GuestMode);
    // Sent after SetCurrentProfile, so the child's session is closed before the account's.
    WebAPI::Instance().UpdateAccountSession(Login, Password, ConnectionKey(), accountSessionId, true);
}

void Account::LogOut() {
    EndSession();
    SetConnectionKey("");
}

void Account::SetCurrentProfile(std::shared_ptr<Profile> profile, bool guest) {
    if (profile == currentProfile) return;
    if (currentProfile) {
        // A guest has no profile session on the backend; one still being created is closed when its
        // answer comes (below), never with another child's id.
        if (!_currentIsGuest && _profileSessionOpen)
            WebAPI::Instance().UpdateProfileSession(Login, Password, ConnectionKey(), *currentProfile,
                                                    ProfileSessionId, true);
        _navigator->CancelRunningLevel();
    }
    _profileSessionOpen = false;
    // Numbers each choice so that a late answer can be recognised. If A is choice 1 and B is
    // chosen before A's answer, that answer finds 1 against 2 and closes A's session. Comparing
    // profiles would not do: after A, B, A again, the first answer would look current.
    const std::uint64_t choice = ++_profileChoice;
    PreviousProfile = currentProfile;
    currentProfile = profile;
    // Remembered for the next switch, when the guest argument describes the incoming profile and
    // no longer this one.
    _currentIsGuest = profile && guest;
    if (!profile) {
        _navigator->LoadHomeThroughLoading();
        return;
    }
    if (guest) {
        // A guest has no session to wait for, so the hub loads at once.
        if (CanLoadHub) LoadHub();
        return;
    }
    createProfileSessionRequest =
        WebAPI::Instance().CreateProfileSession(Login, Password, ConnectionKey(), *profile);
    createProfileSessionRequest->SubscribeOnce([this, alive = std::weak_ptr<int>(_alive), left = profile,
                                                choice, key = ConnectionKey()](auto& request) {
        // On failure the profile stays current, but no session is marked open and the hub is not
        // loaded from here.
        if (alive.expired() || Failed(request)) return;
        const std::uint64_t id = request.ResultOrDefault().id;
        if (choice != _profileChoice) {
            // Another child, or none (a log-out), was chosen meanwhile: this session ends at once, with
            // the key of the choice when a log-out has cleared the stored one.
            const std::string current = ConnectionKey();
            WebAPI::Instance().UpdateProfileSession(Login, Password, current.empty() ? key : current, *left,
                                                    id, true);
            return;
        }
        ProfileSessionId = id;
        _profileSessionOpen = true;
        if (CanLoadHub) LoadHub();
    });
}

void Account::LoadHub() {
    _navigator->LoadHub();
    CanLoadHub = true;
}

void Account::StartGuestMode() {
    GuestMode = true;
    SetGuestModeProgress(0);
    profiles.clear();
    auto guest = Profile::Create(0, GUEST_NAME, GUEST_AGE);
    profiles.push_back(guest);
    SetCurrentProfile(guest, true);
}

void Account::AddProfile(std::shared_ptr<Profile> profile) {
    profiles.push_back(std::move(profile));
}

void Account::UpdateSessionOnServer() {
    if (!HasSession) return;
    WebAPI::Instance().UpdateAccountSession(Login, Password, ConnectionKey(), accountSessionId, false);
}

void Account::CreateDevice() {
    WebAPI::Instance().CreateDevice(Login, Password, ConnectionKey());
}

void Account::LinkDevice() {
    WebAPI::Instance().LinkDevice(Login, Password, ConnectionKey());
}

} // namespace Quillane
