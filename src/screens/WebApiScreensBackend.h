/*
 * Declares a backend without state of its own, whose calls return before the server answers and
 * report through done.
 */
#pragma once

#include "screens/IScreensBackend.h"

namespace Quillane {

// The screens' calls through the game's request queue (WebAPI) and the account's credentials.
class WebApiScreensBackend final : public IScreensBackend {
public:
    void Login(const std::string& login, const std::string& password, const std::string& connectionKey,
               std::optional<std::string> qrData, LoginDone done) override;
    void CreateAccount(const std::string& login, const std::string& password, Done done) override;
    void ResendValidation(const std::string& login, Done done) override;
    void ForgotPassword(const std::string& login, Done done) override;
    void ResetPassword(const std::string& login, const std::string& token, const std::string& password,
                       Done done) override;
    // Uses the credentials held by Account, so these must be set before the call.
    void CreateProfile(const std::string& name, std::int32_t age, std::int32_t baseMetaLevel,
                       std::int32_t avatar, CreateProfileDone done) override;
    // The profile must be owned by a shared_ptr, or the handler cannot unsubscribe after
    // reporting.
    void LoadAdditionalData(Profile& profile, std::function<void(bool success)> done) override;
};

} // namespace Quillane
