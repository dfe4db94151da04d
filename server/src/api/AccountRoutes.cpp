#include "api/AccountRoutes.h"

#include "api/AccountService.h"
#include "http/Router.h"

namespace Quillane::Server {

void RegisterAccountRoutes(Router& router, AccountService& service) {
    using namespace QuillaneAPI;
    auto bind = [&service](auto method) {
        return [&service, method](const auto& body, const RequestContext& request) {
            return (service.*method)(body, request);
        };
    };
    router.Post<LoginBody, LoginResultBody>("/api/login.php", bind(&AccountService::Login));
    router.Post<LoginBody, ErrorBody>("/api/createAccount.php", bind(&AccountService::CreateAccount));
    router.Post<ForgotPasswordBody, ErrorBody>("/api/forgotPassword.php",
                                               bind(&AccountService::ForgotPassword));
    router.Post<ResetPasswordBody, ErrorBody>("/api/resetPassword.php", bind(&AccountService::ResetPassword));
    router.Post<LoginBody, ErrorBody>("/api/resendValidation.php", bind(&AccountService::ResendValidation));
    router.Post<RefreshConnectionKeyBody, RefreshConnectionKeyResultBody>(
        "/api/refreshConnectionKey.php", bind(&AccountService::RefreshConnectionKey));
    router.Post<DeviceBody, ErrorBody>("/api/createDevice.php", bind(&AccountService::CreateDevice));
    router.Post<LinkDeviceBody, ErrorBody>("/api/linkDevice.php", bind(&AccountService::LinkDevice));
    router.Post<AccountSessionCreateBody, UlongIdBody>("/api/createAccountSession.php",
                                                       bind(&AccountService::CreateAccountSession));
    router.Post<AccountSessionUpdateBody, ErrorBody>("/api/updateAccountSession.php",
                                                     bind(&AccountService::UpdateAccountSession));
    router.Post<SignInQrCreateBody, SignInQrResultBody>("/api/createSignInQr.php",
                                                        bind(&AccountService::CreateSignInQr));
    router.GetText(
        "/validate", "token", "text/html; charset=utf-8",
        [&service](const std::string& token, RequestContext&) { return service.ValidateFromLink(token); });
}

} // namespace Quillane::Server
