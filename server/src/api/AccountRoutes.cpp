/*
 * Ties each account, device and session path to the AccountService method that answers it, as POST
 * calls except for the validation link.
 */
#include "api/AccountRoutes.h"

#include "api/AccountService.h"
#include "http/Router.h"

namespace Quillane::Server {

// The router keeps references to the service, so the service must live as long as requests can
// arrive.
void RegisterAccountRoutes(Router& router, AccountService& service) {
    router.Post("/api/login.php", service, &AccountService::Login);
    router.Post("/api/createAccount.php", service, &AccountService::CreateAccount);
    router.Post("/api/forgotPassword.php", service, &AccountService::ForgotPassword);
    router.Post("/api/resetPassword.php", service, &AccountService::ResetPassword);
    router.Post("/api/resendValidation.php", service, &AccountService::ResendValidation);
    router.Post("/api/refreshConnectionKey.php", service, &AccountService::RefreshConnectionKey);
    router.Post("/api/createDevice.php", service, &AccountService::CreateDevice);
    router.Post("/api/linkDevice.php", service, &AccountService::LinkDevice);
    router.Post("/api/createAccountSession.php", service, &AccountService::CreateAccountSession);
    router.Post("/api/updateAccountSession.php", service, &AccountService::UpdateAccountSession);
    router.Post("/api/createSignInQr.php", service, &AccountService::CreateSignInQr);
    // A GET, because the parent opens it from a link in a mail: the "token" query parameter goes
    // in and an HTML page comes out, not JSON.
    router.GetText(
        "/validate", "token", "text/html; charset=utf-8",
        [&service](const std::string& token, RequestContext&) { return service.ValidateFromLink(token); });
}

} // namespace Quillane::Server
