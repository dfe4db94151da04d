/*
 * Puts the sign-up, sign-in, password, connection key and device operations behind one object. The
 * protocol operations take a decoded body together with the RequestContext of the call and return
 * their answer by value, while the mailed link and the administration methods take plain values
 * and no RequestContext. The object borrows its context and password hasher by reference and holds
 * a rate limiter itself.
 */
#pragma once

#include "api/ServerContext.h"
#include "security/PasswordHasher.h"
#include "security/RateLimiter.h"
#include "wire/AccountSessionBodies.h"
#include "wire/DeviceBodies.h"
#include "wire/IdBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/PasswordBodies.h"
#include "wire/RefreshConnectionKeyBody.h"
#include "wire/SignInQrBodies.h"

#include <string>

namespace Quillane::Server {

// The account and device endpoints. Each operation answers its result record or throws an
// ApiError carrying the protocol's error string and an HTTP status.
class AccountService {
public:
    // Both arguments are kept as references, so they must live longer than the service.
    AccountService(ServerContext& context, PasswordHasher& passwords);

    // CreateAccount and ResendValidation take this same LoginBody, so a change to that record
    // reaches all three operations.
    QuillaneAPI::LoginResultBody Login(const QuillaneAPI::LoginBody& body, const RequestContext& request);
    QuillaneAPI::ErrorBody CreateAccount(const QuillaneAPI::LoginBody& body, const RequestContext& request);
    QuillaneAPI::ErrorBody ForgotPassword(const QuillaneAPI::ForgotPasswordBody& body,
                                          const RequestContext& request);
    QuillaneAPI::ErrorBody ResetPassword(const QuillaneAPI::ResetPasswordBody& body,
                                         const RequestContext& request);
    QuillaneAPI::ErrorBody ResendValidation(const QuillaneAPI::LoginBody& body,
                                            const RequestContext& request);
    RefreshConnectionKeyResultBody RefreshConnectionKey(const RefreshConnectionKeyBody& body,
                                                        const RequestContext& request);
    QuillaneAPI::ErrorBody CreateDevice(const QuillaneAPI::DeviceBody& body, const RequestContext& request);
    QuillaneAPI::ErrorBody LinkDevice(const QuillaneAPI::LinkDeviceBody& body, const RequestContext& request);
    QuillaneAPI::UlongIdBody CreateAccountSession(const QuillaneAPI::AccountSessionCreateBody& body,
                                                  const RequestContext& request);
    QuillaneAPI::ErrorBody UpdateAccountSession(const QuillaneAPI::AccountSessionUpdateBody& body,
                                                const RequestContext& request);
    QuillaneAPI::SignInQrResultBody CreateSignInQr(const QuillaneAPI::SignInQrCreateBody& body,
                                                   const RequestContext& request);

    // The page the mailed validation link opens.
    std::string ValidateFromLink(const std::string& token);

    // Administration, without credentials.
    std::uint32_t AdminCreateAccount(const std::string& login, const std::string& password, bool validated);
    void AdminValidate(const std::string& login);
    // The QR text that signs in the account on a new device and picks the profile.
    std::string MakeSignInQr(std::uint32_t accountId, std::uint32_t profileId);

private:
    // Takes the same three values as AdminCreateAccount and answers an id of the same type.
    std::uint32_t NewAccount(const std::string& login, const std::string& password, bool validated);
    void SendValidationMail(const AccountRecord& account);
    std::string IssueKey(std::uint32_t accountId);
    // Needs the RequestContext, so unlike the other private helpers it can only be called while a
    // request is being answered.
    std::uint32_t AccountOfQr(const std::string& qrData, const std::string& email,
                              const RequestContext& request);
    void CheckMailAllowed(const std::string& email);

    // The context's profiles pointer stays null until the profiles module sets it, so it has to be
    // tested before use.
    ServerContext& _context;
    PasswordHasher& _passwords;
    // Held by value, so a second AccountService would come with a limiter of its own.
    RateLimiter _mailsPerEmail;
};

} // namespace Quillane::Server
