/*
 * Turns typed calls into JSON requests and runs them one after another. Each operation fills a
 * body and passes it to Send, which queues the request. ExecuteNextRequest moves the front request
 * into currentRequest and starts it; its completion comes back through Release, which starts the
 * next. Operations whose answer is wanted return the request for the caller to subscribe to, and
 * the others drop it. Profile ids and worn pieces are read when the call is made, not when its
 * turn comes, so a later change to the profile does not alter a waiting request.
 */
#include "backend/WebAPI.h"

#include "backend/Account.h"
#include "backend/BackendConfig.h"
#include "backend/Profile.h"
#include "platform/core/PersistentService.h"
#include "platform/io/Device.h"

namespace Quillane {

using namespace QuillaneAPI;

namespace {

// The fourth LoginBody argument is the QR data, which only Login supplies; here it is left out.
LoginBody Credentials(const std::string& login, const std::string& password,
                      const std::string& connectionKey) {
    return LoginBody(login, password, connectionKey, std::nullopt);
}

// A body derived from LoginBody, its credentials filled.
template <class T>
T WithCredentials(const std::string& login, const std::string& password, const std::string& key) {
    T body;
    // Assigns just the LoginBody part, so T must derive from it; the fields T adds keep their
    // initial values until the caller sets them.
    static_cast<LoginBody&>(body) = Credentials(login, password, key);
    return body;
}

// Settled when the program is built, not by asking the machine. _WIN32 is defined for 64-bit
// Windows builds too.
const char* SystemFamily() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "MacOSX";
#elif defined(__linux__)
    return "Linux";
#else
    return "Other";
#endif
}

} // namespace

WebAPI& WebAPI::Instance() {
    return *PersistentService<WebAPI>::Get("QuillaneAPI");
}

std::string WebAPI::BASE_URL() {
    return BackendConfig::BaseUrl();
}

// An idle queue starts the request at once; a busy one leaves it waiting for Release. With A in
// flight, queuing B and C holds both: A's completion starts B, and B's starts C.
void WebAPI::QueueWebRequest(std::shared_ptr<IJsonWebRequest> request) {
    queuedRequests.push_back(std::move(request));
    ExecuteNextRequest();
}

void WebAPI::ExecuteNextRequest() {
    if (queuedRequests.empty() || currentRequest) return;
    // The move leaves an empty pointer at the front, which pop_front then removes.
    currentRequest = std::move(queuedRequests.front());
    queuedRequests.pop_front();
    // currentRequest and the subscription are both set before Execute, because a completion raised
    // inside Execute would already need them: Release compares against the first and unsubscribes
    // with the second.
    _currentSubscription = currentRequest->Completed.Subscribe(
        [this](IJsonWebRequest& request) { OnRequestCompletedEventHandler(request); });
    currentRequest->Execute();
}

void WebAPI::OnRequestCompletedEventHandler(IJsonWebRequest& request) {
    Release(request);
}

void WebAPI::Release(IJsonWebRequest& request) {
    // Compared by address, so releasing a request that is not in flight, such as one still
    // waiting, neither disturbs the running call nor starts a second beside it.
    if (currentRequest.get() != &request) return;
    // The order matters: unsubscribe while currentRequest still holds the object, clear the
    // pointer so that ExecuteNextRequest sees an idle queue, then move on. The request is not
    // touched after the reset, which may drop its last reference.
    request.Completed.Unsubscribe(_currentSubscription);
    currentRequest.reset();
    ExecuteNextRequest();
}

// qrData is passed on as it came, so nullopt stays distinct from a present but empty text.
WebAPI::Request<LoginBody, LoginResultBody> WebAPI::Login(const std::string& login,
                                                          const std::string& password,
                                                          const std::string& connectionKey,
                                                          std::optional<std::string> qrData) {
    return Send<LoginResultBody>(LOGIN_URL, LoginBody(login, password, connectionKey, std::move(qrData)));
}

// No connection key is given: its place in the body is an empty string.
WebAPI::Request<LoginBody, ErrorBody> WebAPI::CreateAccount(const std::string& login,
                                                            const std::string& password) {
    return Send<ErrorBody>(CREATE_ACCOUNT_URL, Credentials(login, password, {}));
}

WebAPI::Request<ForgotPasswordBody, ErrorBody> WebAPI::ForgotPassword(const std::string& login) {
    return Send<ErrorBody>(FORGOT_PASSWORD_URL, ForgotPasswordBody{login});
}

WebAPI::Request<ResetPasswordBody, ErrorBody>
WebAPI::ResetPassword(const std::string& login, const std::string& token, const std::string& password) {
    return Send<ErrorBody>(RESET_PASSWORD_URL, ResetPasswordBody{login, token, password});
}

// Reuses the login body with password and key empty, so the login alone names the account.
WebAPI::Request<LoginBody, ErrorBody> WebAPI::ResendValidation(const std::string& login) {
    return Send<ErrorBody>(RESEND_VALIDATION_URL, Credentials(login, {}, {}));
}

WebAPI::Request<RefreshConnectionKeyBody, RefreshConnectionKeyResultBody>
WebAPI::RefreshConnectionKey(const std::string& login, const std::string& connectionKey) {
    return Send<RefreshConnectionKeyResultBody>(REFRESH_CONNECTION_KEY_URL,
                                                RefreshConnectionKeyBody{login, connectionKey});
}

// Sends the full device description. Its uuid is the same identifier that LinkDevice and the two
// session-creating calls send. The returned request is dropped here; the queue's own reference
// keeps it alive until it is released.
void WebAPI::CreateDevice(const std::string& login, const std::string& password,
                          const std::string& connectionKey) {
    auto body = WithCredentials<DeviceBody>(login, password, connectionKey);
    body.uuid = Device::uniqueIdentifier();
    body.model = Device::model();
    body.os = Device::operatingSystem();
    body.type = Device::type();
    body.name = Device::name();
    body.systemFamily = SystemFamily();
    Send<ErrorBody>(CREATE_DEVICE_URL, std::move(body));
}

void WebAPI::LinkDevice(const std::string& login, const std::string& password,
                        const std::string& connectionKey) {
    auto body = WithCredentials<LinkDeviceBody>(login, password, connectionKey);
    body.uuid = Device::uniqueIdentifier();
    Send<ErrorBody>(LINK_DEVICE_URL, std::move(body));
}

WebAPI::Request<AccountSessionCreateBody, UlongIdBody>
WebAPI::CreateAccountSession(const std::string& login, const std::string& password,
                             const std::string& connectionKey) {
    auto body = WithCredentials<AccountSessionCreateBody>(login, password, connectionKey);
    body.deviceUuid = Device::uniqueIdentifier();
    return Send<UlongIdBody>(CREATE_ACCOUNT_SESSION_URL, std::move(body));
}

void WebAPI::UpdateAccountSession(const std::string& login, const std::string& password,
                                  const std::string& connectionKey, std::uint64_t sessionId, bool closed) {
    auto body = WithCredentials<AccountSessionUpdateBody>(login, password, connectionKey);
    body.sessionId = sessionId;
    body.closed = closed;
    Send<ErrorBody>(UPDATE_ACCOUNT_SESSION_URL, std::move(body));
}

WebAPI::Request<ProfileAndLoginBody, UintIdBody>
WebAPI::CreateProfile(const std::string& login, const std::string& password, const std::string& connectionKey,
                      const std::string& name, std::int32_t age, std::int32_t baseMetaLevel,
                      std::int32_t avatar) {
    // This body is filled field by field, credentials included, instead of through
    // WithCredentials.
    ProfileAndLoginBody body;
    // A profile being created has no id yet, so 0 goes out in its place.
    body.id = 0;
    body.name = name;
    // Sent as given: the clamp to 3 to 7 belongs to Profile::SetAge and is not applied here.
    body.age = age;
    body.baseMetaLevel = baseMetaLevel;
    body.avatar = avatar;
    body.login = login;
    body.password = password;
    body.connectionKey = connectionKey;
    return Send<UintIdBody>(CREATE_PROFILE_URL, std::move(body));
}

void WebAPI::UpdateProfile(const std::string& login, const std::string& password,
                           const std::string& connectionKey, const Profile& profile) {
    auto body = WithCredentials<UpdateProfileBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    // Worn pieces go out as slot and set numbers, in the container's order: Bear on Head becomes 0
    // and 3. ApplyInventory casts such numbers back to the same enums, so renumbering an enum
    // changes what the exchanged values mean.
    for (const auto& [slot, set] : profile.Avatar.Customizations)
        body.customizations.push_back({static_cast<std::int32_t>(slot), static_cast<std::int32_t>(set)});
    body.avatar = profile.Avatar.CharacterIndex;
    Send<ErrorBody>(UPDATE_PROFILE_URL, std::move(body));
}

WebAPI::Request<ProfileSessionCreateBody, UlongIdBody>
WebAPI::CreateProfileSession(const std::string& login, const std::string& password,
                             const std::string& connectionKey, const Profile& profile) {
    auto body = WithCredentials<ProfileSessionCreateBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    body.deviceUuid = Device::uniqueIdentifier();
    return Send<UlongIdBody>(CREATE_PROFILE_SESSION_URL, std::move(body));
}

// Profile::UpdateSessionOnServer uses this as its keep-alive, with closed false.
void WebAPI::UpdateProfileSession(const std::string& login, const std::string& password,
                                  const std::string& connectionKey, const Profile& profile,
                                  std::uint64_t sessionId, bool closed) {
    auto body = WithCredentials<ProfileSessionUpdateBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    body.sessionId = sessionId;
    body.closed = closed;
    Send<ErrorBody>(UPDATE_PROFILE_SESSION_URL, std::move(body));
}

// Only the id is taken from the profile, during the call, so the Profile object may be gone before
// the answer arrives. The same holds for the statistics, inventory and next-level requests.
WebAPI::Request<ProfileProgressGetBody, ProfileProgressResultBody>
WebAPI::GetProfileProgress(const Profile& profile) {
    return Send<ProfileProgressResultBody>(PROFILE_PROGRESS_URL, ProfileProgressGetBody{profile.ID});
}

WebAPI::Request<ProfileStatsGetBody, ProfileStatsResultBody> WebAPI::GetProfileStats(const Profile& profile) {
    return Send<ProfileStatsResultBody>(PROFILE_STATS_URL, ProfileStatsGetBody{profile.ID});
}

WebAPI::Request<AccountProfilesProgressGetBody, AccountProfilesProgressResultBody>
WebAPI::GetAccountsProfilesProgress(std::uint32_t accountId) {
    return Send<AccountProfilesProgressResultBody>(ACCOUNT_PROFILES_PROGRESS_URL,
                                                   AccountProfilesProgressGetBody{accountId});
}

WebAPI::Request<InventoryGetBody, InventoryResultBody> WebAPI::GetInventory(const Profile& profile) {
    return Send<InventoryResultBody>(INVENTORY_URL, InventoryGetBody{profile.ID});
}

// Takes the consumable type as a plain number, so the caller casts from its enum. Type and
// quantity are sent as given, which leaves their range to the caller.
void WebAPI::UseConsumable(const std::string& login, const std::string& password,
                           const std::string& connectionKey, std::uint32_t profileId, std::int32_t type,
                           std::int32_t quantity) {
    auto body = WithCredentials<UseConsumableBody>(login, password, connectionKey);
    body.profileId = profileId;
    body.consumableType = type;
    body.quantity = quantity;
    Send<ErrorBody>(USE_CONSUMABLE_URL, std::move(body));
}

WebAPI::Request<NextLevelGetBody, NextLevelResultBody> WebAPI::GetNextLevel(const Profile& profile,
                                                                            bool firstLevel) {
    return Send<NextLevelResultBody>(NEXT_LEVEL_URL, NextLevelGetBody{profile.ID, firstLevel});
}

WebAPI::Request<LevelSessionBody, UlongIdBody>
WebAPI::CreateLevelSession(const std::string& login, const std::string& password,
                           const std::string& connectionKey, const Profile& profile, std::int32_t levelType,
                           std::int32_t levelId) {
    auto body = WithCredentials<LevelSessionBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    body.levelType = levelType;
    // The parameter levelId fills the field called levelIndex: one value under two names.
    body.levelIndex = levelId;
    return Send<UlongIdBody>(CREATE_LEVEL_SESSION_URL, std::move(body));
}

WebAPI::Request<LevelSessionUpdateBody, LevelSessionUpdateResultBody>
WebAPI::UpdateLevelSession(const std::string& login, const std::string& password,
                           const std::string& connectionKey, const Profile& profile, std::uint64_t sessionId,
                           bool cancelled, std::int32_t duration, std::int32_t durationScore,
                           bool allowRewards) {
    auto body = WithCredentials<LevelSessionUpdateBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    body.sessionId = sessionId;
    // A cancelled level goes through this same call. allowRewards is not derived from cancelled,
    // so the caller decides both.
    body.cancelled = cancelled;
    body.duration = duration;
    body.durationScore = durationScore;
    body.allowRewards = allowRewards;
    body.newApi = true;
    return Send<LevelSessionUpdateResultBody>(UPDATE_LEVEL_SESSION_URL, std::move(body));
}

void WebAPI::CreateMistake(const std::string& login, const std::string& password,
                           const std::string& connectionKey, std::uint64_t levelSessionId, std::uint32_t step,
                           const std::string& description, std::int32_t timeInSeconds) {
    auto body = WithCredentials<MistakeBody>(login, password, connectionKey);
    // This is the id of the level session, not of the account's or the profile's session.
    body.sessionId = levelSessionId;
    body.step = step;
    body.time = timeInSeconds;
    body.description = description;
    Send<ErrorBody>(CREATE_MISTAKE_URL, std::move(body));
}

WebAPI::Request<CreateLevelSequenceBody, UlongIdBody>
WebAPI::CreateLevelSequence(const std::string& login, const std::string& password,
                            const std::string& connectionKey, const Profile& profile) {
    auto body = WithCredentials<CreateLevelSequenceBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    return Send<UlongIdBody>(CREATE_LEVEL_SEQUENCE_URL, std::move(body));
}

WebAPI::Request<UpdateLevelSequenceBody, UpdateLevelSequenceResultBody>
WebAPI::UpdateLevelSequence(const std::string& login, const std::string& password,
                            const std::string& connectionKey, const Profile& profile,
                            std::uint64_t sequenceId, bool cancelled) {
    auto body = WithCredentials<UpdateLevelSequenceBody>(login, password, connectionKey);
    body.profileId = profile.ID;
    body.sequenceId = sequenceId;
    body.cancelled = cancelled;
    body.newApi = true;
    return Send<UpdateLevelSequenceResultBody>(UPDATE_LEVEL_SEQUENCE_URL, std::move(body));
}

// There is nothing to send, but Send still needs a body argument to deduce TBody from.
WebAPI::Request<EmptyBody, GetAdvicesResultBody> WebAPI::GetAdvices() {
    return Send<GetAdvicesResultBody>(GET_ADVICES_URL, EmptyBody{});
}

void WebAPI::Analytics(const std::string& type, const std::string& name,
                       const std::map<std::string, std::string>* parameters) {
    AnalyticsBody body;
    body.type = type;
    body.name = name;
    const std::shared_ptr<Profile> profile = GetCurrentProfile();
    // Events can be sent before sign-in: without a session both ids are 0. With account 12 signed
    // in and no current profile, they are 12 and 0.
    body.accountId = GetHasSession() ? GetAccountId() : 0;
    body.profileId = GetHasSession() && profile ? profile->ID : 0;
    // A null map adds no parameters. std::map iterates by key, so entries go out sorted, not in
    // the order the caller added them.
    if (parameters)
        for (const auto& [key, value] : *parameters)
            body.parameters.push_back({key, value});
    Send<ErrorBody>(ANALYTICS_URL, std::move(body));
}

bool WebAPI::GetHasSession() {
    return Account::Singleton().HasSession;
}

// Checks the session itself, so an ID held by an account without a session is still reported as 0.
std::uint32_t WebAPI::GetAccountId() {
    return GetHasSession() ? Account::Singleton().ID : 0;
}

std::shared_ptr<Profile> WebAPI::GetCurrentProfile() {
    return Account::Singleton().CurrentProfile();
}

} // namespace Quillane
