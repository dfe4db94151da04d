#pragma once

#include "backend/IJsonWebRequest.h"
#include "wire/LoginResultBody.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quillane {

class Profile;

// The backend calls the account screens make, each answered once through its callback with the
// completed request (its flags and error string feed the pages' messages). The game sends them
// through WebAPI; tests answer them by hand.
class IScreensBackend {
public:
    using Done = std::function<void(const IJsonWebRequest& answer)>;
    using LoginDone = std::function<void(const IJsonWebRequest& answer, const QuillaneAPI::LoginResultBody&)>;
    using CreateProfileDone = std::function<void(const IJsonWebRequest& answer, std::uint32_t profileId)>;

    virtual ~IScreensBackend() = default;

    // A failed call: the network, an HTTP error status, or an error string in the answer.
    static bool Failed(const IJsonWebRequest& answer) {
        return answer.GetIsNetworkError() || answer.GetIsHttpError() || !answer.GetResultError().empty();
    }

    virtual void Login(const std::string& login, const std::string& password,
                       const std::string& connectionKey, std::optional<std::string> qrData,
                       LoginDone done) = 0;
    virtual void CreateAccount(const std::string& login, const std::string& password, Done done) = 0;
    virtual void ResendValidation(const std::string& login, Done done) = 0;
    virtual void ForgotPassword(const std::string& login, Done done) = 0;
    virtual void ResetPassword(const std::string& login, const std::string& token,
                               const std::string& password, Done done) = 0;
    // With the signed-in account's credentials.
    virtual void CreateProfile(const std::string& name, std::int32_t age, std::int32_t baseMetaLevel,
                               std::int32_t avatar, CreateProfileDone done) = 0;
    // The profile's statistics and inventory; true once both arrived.
    virtual void LoadAdditionalData(Profile& profile, std::function<void(bool success)> done) = 0;
};

} // namespace Quillane
