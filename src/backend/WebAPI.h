/*
 * Gives the whole program one ordered path to the backend. Two pieces of state drive it, the deque
 * of waiting requests and the request in flight, and every operation reaches them through Send.
 * The caller gets a typed pointer while the queue holds the same object as an IJsonWebRequest, so
 * either side may let go first. Operations that return void do not hand their outcome back. A new
 * endpoint needs a path constant, a body type and a call to Send.
 */
#pragma once

#include "backend/IJsonWebRequest.h"
#include "backend/JsonWebRequest.h"
#include "platform/core/Component.h"
#include "wire/AccountSessionBodies.h"
#include "wire/AnalyticsBody.h"
#include "wire/DashboardBodies.h"
#include "wire/DeviceBodies.h"
#include "wire/EmptyBody.h"
#include "wire/IdBodies.h"
#include "wire/InventoryBodies.h"
#include "wire/LevelSessionBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/PasswordBodies.h"
#include "wire/ProfileBodies.h"
#include "wire/ProfileSessionBodies.h"
#include "wire/ProgressBodies.h"
#include "wire/RefreshConnectionKeyBody.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// A declaration is enough, since Profile appears here only by reference or in a shared_ptr.
// Profile.h includes this header, so including it back would make a cycle.
class Profile;

// The backend facade: one operation per endpoint. Each builds its body, takes a pooled request, points
// it at the base URL + the endpoint's path, queues it and (when a caller reads the answer) returns it.
// All calls, analytics included, go through one first-in first-out queue, one call in flight at a time.
// Created on first use as the persistent object "QuillaneAPI".
class WebAPI : public Component {
public:
    // Body first, result second: the reverse of the order in Send's template parameters.
    template <class TBody, class TResult> using Request = typename JsonWebRequest<TBody, TResult>::Pointer;

    static constexpr std::string_view PHP = ".php";
    // The paths have no leading slash and Send joins them to the base URL with nothing between, so
    // the base must end in one. Each constant is the complete path, extension included.
    static constexpr std::string_view LOGIN_URL = "api/login.php";
    static constexpr std::string_view CREATE_ACCOUNT_URL = "api/createAccount.php";
    static constexpr std::string_view FORGOT_PASSWORD_URL = "api/forgotPassword.php";
    static constexpr std::string_view RESET_PASSWORD_URL = "api/resetPassword.php";
    static constexpr std::string_view RESEND_VALIDATION_URL = "api/resendValidation.php";
    static constexpr std::string_view REFRESH_CONNECTION_KEY_URL = "api/refreshConnectionKey.php";
    static constexpr std::string_view CREATE_DEVICE_URL = "api/createDevice.php";
    static constexpr std::string_view LINK_DEVICE_URL = "api/linkDevice.php";
    static constexpr std::string_view CREATE_ACCOUNT_SESSION_URL = "api/createAccountSession.php";
    static constexpr std::string_view UPDATE_ACCOUNT_SESSION_URL = "api/updateAccountSession.php";
    static constexpr std::string_view CREATE_PROFILE_URL = "api/createProfile.php";
    static constexpr std::string_view UPDATE_PROFILE_URL = "api/updateProfile.php";
    static constexpr std::string_view CREATE_PROFILE_SESSION_URL = "api/createProfileSession.php";
    static constexpr std::string_view UPDATE_PROFILE_SESSION_URL = "api/updateProfileSession.php";
    static constexpr std::string_view PROFILE_PROGRESS_URL = "api/profileProgress.php";
    static constexpr std::string_view PROFILE_STATS_URL = "api/profileStats.php";
    static constexpr std::string_view ACCOUNT_PROFILES_PROGRESS_URL = "api/accountProfilesProgress.php";
    static constexpr std::string_view INVENTORY_URL = "api/inventory.php";
    static constexpr std::string_view USE_CONSUMABLE_URL = "api/useConsumable.php";
    static constexpr std::string_view NEXT_LEVEL_URL = "api/nextLevel.php";
    static constexpr std::string_view CREATE_LEVEL_SESSION_URL = "api/createLevelSession.php";
    static constexpr std::string_view UPDATE_LEVEL_SESSION_URL = "api/updateLevelSession.php";
    static constexpr std::string_view CREATE_MISTAKE_URL = "api/createMistake.php";
    static constexpr std::string_view CREATE_LEVEL_SEQUENCE_URL = "api/createLevelSequence.php";
    static constexpr std::string_view UPDATE_LEVEL_SEQUENCE_URL = "api/updateLevelSequence.php";
    static constexpr std::string_view GET_ADVICES_URL = "api/getAdvices.php";
    static constexpr std::string_view ANALYTICS_URL = "api/analytics.php";

    // Callers share one object and with it one queue; a second WebAPI would have its own, and two
    // calls could then overlap.
    static WebAPI& Instance();
    // The base URL, a setting (BackendConfig).
    static std::string BASE_URL();

    // The queue.
    void QueueWebRequest(std::shared_ptr<IJsonWebRequest> request);
    // Does nothing while a request is in flight or none is waiting. QueueWebRequest and Release
    // already call it, so adding a request needs no separate start.
    void ExecuteNextRequest();
    // Lets go of the request in flight when it is this one, and runs the next (a completion that
    // failed before the queue's own handler ran).
    void Release(IJsonWebRequest& request);
    // Counts waiting requests only, as the one in flight has left the deque. Two calls on an idle
    // queue give 1 until the first completes.
    std::size_t QueuedCount() const { return queuedRequests.size(); }
    // Null when nothing is running. The reference follows the member, so after a release it shows
    // the next request or null; copy the pointer to hold on to a particular one.
    const std::shared_ptr<IJsonWebRequest>& CurrentRequest() const { return currentRequest; }

    // Builds, queues and returns a request: the common path of every operation.
    template <class TResult, class TBody> Request<TBody, TResult> Send(std::string_view path, TBody body) {
        // The caller names TResult because no argument reveals it, while TBody is deduced:
        // ErrorBody with a ForgotPasswordBody argument gives a request of that body and that
        // result.
        auto request = JsonWebRequest<TBody, TResult>::Get();
        request->Init(BASE_URL() + std::string(path), std::move(body));
        // The queue takes its own reference. When idle it starts the request inside this call,
        // before the caller has the pointer.
        QueueWebRequest(request);
        return request;
    }

    // Account and device.
    Request<QuillaneAPI::LoginBody, QuillaneAPI::LoginResultBody> Login(const std::string& login,
                                                                        const std::string& password,
                                                                        const std::string& connectionKey,
                                                                        std::optional<std::string> qrData);
    Request<QuillaneAPI::LoginBody, QuillaneAPI::ErrorBody> CreateAccount(const std::string& login,
                                                                          const std::string& password);
    Request<QuillaneAPI::ForgotPasswordBody, QuillaneAPI::ErrorBody> ForgotPassword(const std::string& login);
    Request<QuillaneAPI::ResetPasswordBody, QuillaneAPI::ErrorBody>
    ResetPassword(const std::string& login, const std::string& token, const std::string& password);
    Request<QuillaneAPI::LoginBody, QuillaneAPI::ErrorBody> ResendValidation(const std::string& login);
    Request<RefreshConnectionKeyBody, RefreshConnectionKeyResultBody>
    RefreshConnectionKey(const std::string& login, const std::string& connectionKey);
    // Order holds for calls that return nothing too: a CreateAccountSession made right after this
    // one is sent only once this one has been released.
    void CreateDevice(const std::string& login, const std::string& password,
                      const std::string& connectionKey);
    void LinkDevice(const std::string& login, const std::string& password, const std::string& connectionKey);
    Request<QuillaneAPI::AccountSessionCreateBody, QuillaneAPI::UlongIdBody>
    CreateAccountSession(const std::string& login, const std::string& password,
                         const std::string& connectionKey);
    void UpdateAccountSession(const std::string& login, const std::string& password,
                              const std::string& connectionKey, std::uint64_t sessionId, bool closed);

    // Profiles, progression and inventory.
    Request<QuillaneAPI::ProfileAndLoginBody, QuillaneAPI::UintIdBody>
    CreateProfile(const std::string& login, const std::string& password, const std::string& connectionKey,
                  const std::string& name, std::int32_t age, std::int32_t baseMetaLevel, std::int32_t avatar);
    // Sends the worn pieces and the character as they stand, not a difference, so change the
    // Avatar before calling.
    void UpdateProfile(const std::string& login, const std::string& password,
                       const std::string& connectionKey, const Profile& profile);
    Request<QuillaneAPI::ProfileSessionCreateBody, QuillaneAPI::UlongIdBody>
    CreateProfileSession(const std::string& login, const std::string& password,
                         const std::string& connectionKey, const Profile& profile);
    // The profile and sessionId must belong together; Profile::UpdateSessionOnServer checks
    // HasProfileSession for this reason before it calls.
    void UpdateProfileSession(const std::string& login, const std::string& password,
                              const std::string& connectionKey, const Profile& profile,
                              std::uint64_t sessionId, bool closed);
    Request<QuillaneAPI::ProfileProgressGetBody, QuillaneAPI::ProfileProgressResultBody>
    GetProfileProgress(const Profile& profile);
    // Profile::LoadAdditionalData queues this ahead of GetInventory, so the statistics answer is
    // dealt with before the inventory is applied.
    Request<QuillaneAPI::ProfileStatsGetBody, QuillaneAPI::ProfileStatsResultBody>
    GetProfileStats(const Profile& profile);
    Request<QuillaneAPI::AccountProfilesProgressGetBody, QuillaneAPI::AccountProfilesProgressResultBody>
    GetAccountsProfilesProgress(std::uint32_t accountId);
    Request<QuillaneAPI::InventoryGetBody, QuillaneAPI::InventoryResultBody>
    GetInventory(const Profile& profile);
    void UseConsumable(const std::string& login, const std::string& password,
                       const std::string& connectionKey, std::uint32_t profileId, std::int32_t type,
                       std::int32_t quantity);
    Request<QuillaneAPI::NextLevelGetBody, QuillaneAPI::NextLevelResultBody>
    GetNextLevel(const Profile& profile, bool firstLevel);
    Request<QuillaneAPI::LevelSessionBody, QuillaneAPI::UlongIdBody>
    CreateLevelSession(const std::string& login, const std::string& password,
                       const std::string& connectionKey, const Profile& profile, std::int32_t levelType,
                       std::int32_t levelId);
    Request<QuillaneAPI::LevelSessionUpdateBody, QuillaneAPI::LevelSessionUpdateResultBody>
    UpdateLevelSession(const std::string& login, const std::string& password,
                       const std::string& connectionKey, const Profile& profile, std::uint64_t sessionId,
                       bool cancelled, std::int32_t duration, std::int32_t durationScore, bool allowRewards);
    void CreateMistake(const std::string& login, const std::string& password,
                       const std::string& connectionKey, std::uint64_t levelSessionId, std::uint32_t step,
                       const std::string& description, std::int32_t timeInSeconds);
    Request<QuillaneAPI::CreateLevelSequenceBody, QuillaneAPI::UlongIdBody>
    CreateLevelSequence(const std::string& login, const std::string& password,
                        const std::string& connectionKey, const Profile& profile);
    Request<QuillaneAPI::UpdateLevelSequenceBody, QuillaneAPI::UpdateLevelSequenceResultBody>
    UpdateLevelSequence(const std::string& login, const std::string& password,
                        const std::string& connectionKey, const Profile& profile, std::uint64_t sequenceId,
                        bool cancelled);
    Request<QuillaneAPI::EmptyBody, QuillaneAPI::GetAdvicesResultBody> GetAdvices();
    // parameters may be null for an event without any. The map is read before this returns, so the
    // caller need not keep it.
    void Analytics(const std::string& type, const std::string& name,
                   const std::map<std::string, std::string>* parameters);

    // What the analytics body reads from the account.
    static bool GetHasSession();
    static std::uint32_t GetAccountId();
    // Hands out shared ownership, so a caller's profile stays alive even if another child becomes
    // current. It may be null, which Analytics tests for.
    static std::shared_ptr<Profile> GetCurrentProfile();

private:
    // Reached through the subscription made in ExecuteNextRequest; code outside the class ends a
    // request with Release.
    void OnRequestCompletedEventHandler(IJsonWebRequest& request);

    // The front runs next and the back is the newest. Shared ownership keeps alive the requests
    // whose callers dropped the pointer.
    std::deque<std::shared_ptr<IJsonWebRequest>> queuedRequests;
    // Null means idle, which is what ExecuteNextRequest tests. It is set there and cleared in
    // Release.
    std::shared_ptr<IJsonWebRequest> currentRequest;
    // Belongs to currentRequest and has meaning only while that is set. The next start overwrites
    // it, so Release must unsubscribe first.
    Subscription _currentSubscription = 0;
};

} // namespace Quillane
