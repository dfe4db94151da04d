/*
 * Handles accounts from sign-up to sign-in: creation, mailed validation links and reset codes,
 * connection keys, sign-in QR codes, devices and play sessions. Secrets follow one path: a fresh
 * one is generated, its hash goes to the account store, and the plain text leaves once, in an
 * answer, a mail or a QR code. When it comes back it is hashed again and matched in the store.
 * Sign-in proofs are wrapped in an attempt that must be marked as succeeded, and refusals are
 * thrown as ApiError with a status and a code. Device and session calls authenticate through
 * Require() before they touch the store.
 */
#include "api/AccountService.h"

#include "http/ApiError.h"
#include "security/CredentialRules.h"
#include "security/Secrets.h"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace Quillane::Server {

namespace {

// Leading zeros are part of the code, so it is handled as text throughout.
constexpr int RESET_CODE_DIGITS = 8;
// Per address and per sign-in window (loginWindowSeconds); validation mails sent again and reset
// codes draw on the same allowance.
constexpr int MAILS_PER_WINDOW = 5;
// Counted in bytes, so accented letters in a device name use up more than one each.
constexpr std::size_t DEVICE_FIELD_MAX = 256;

// The reset code is short, so its hash is bound to the account it was mailed to.
std::string ResetCodeHash(std::uint32_t accountId, const std::string& code) {
    // For account 12 and code 00001234 the hashed text is "12:00001234". The same digits mailed to
    // account 13 give another hash, so a code can't match a different account's token. Issuing and
    // checking both go through here and must keep the same form.
    return HashSecret(std::to_string(accountId) + ":" + code);
}

// libsodium's length counts a terminating zero: 3 bytes need 4 characters plus that zero, so 5 are
// allocated and the last is dropped.
std::string Base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    out.pop_back(); // the terminating zero
    return out;
}

// Decodes into a buffer as long as the text, which is always enough because base64 shrinks when
// decoded: 8 characters give at most 6 bytes. Spaces and line ends are skipped, as a scanned or
// pasted code may contain them. Any other foreign character gives nullopt, since without an end
// pointer libsodium fails on input it can't consume whole.
std::optional<std::string> FromBase64(const std::string& text) {
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          " \r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    // Cuts the buffer to the bytes really written; the zeros left at the end would otherwise
    // become part of the last field.
    out.resize(length);
    return out;
}

// Keeps empty parts, so the count is always the number of separators plus one: "a||b" gives three
// parts and an empty text gives one. AccountOfQr relies on this to check the shape of a code.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and the huge length that results is clamped by substr to
        // the end of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// An optional field may be empty but is still bounded: 256 bytes pass, 257 are refused.
void CheckDeviceField(const std::string& value, bool required) {
    if ((required && value.empty()) || value.size() > DEVICE_FIELD_MAX)
        throw ApiError(400, "invalid_request");
}

} // namespace

AccountService::AccountService(ServerContext& context, PasswordHasher& passwords)
    : _context(context), _passwords(passwords),
      _mailsPerEmail(context.clock, MAILS_PER_WINDOW, context.config.loginWindowSeconds) {
}

// Adds a key next to the account's existing ones, up to the configured number per account. The
// caller gets the plain key, which can't be read back later because the store receives its hash.
std::string AccountService::IssueKey(std::uint32_t accountId) {
    std::string key = NewSecretToken();
    _context.accounts.AddConnectionKey(accountId, HashSecret(key), _context.clock.Now(),
                                       _context.config.connectionKeysPerAccount);
    return key;
}

// Checks a code built by MakeSignInQr, whose parts are e-mail, account id, profile id and token.
// The token is what proves the sign-in: the account returned is the one stored with it, not the
// one written in the code. The e-mail typed by the user is optional and, when given, must belong
// to that same account.
std::uint32_t AccountService::AccountOfQr(const std::string& qrData, const std::string& email,
                                          const RequestContext& request) {
    // Opened before the code is even decoded, so that malformed codes count as attempts too. Each
    // refusal below leaves without reaching Succeeded().
    SignInAttempt attempt = _context.auth.BeginAttempt(SignInProof::QrCode, email, request);
    const auto text = FromBase64(qrData);
    // Text that isn't base64 becomes an empty list and fails the count below, with the same answer
    // as a code of the wrong shape.
    const auto parts = text ? Split(*text, '|') : std::vector<std::string>();
    if (parts.size() != 4) throw ApiError(401, "invalid_qr_data");
    // A code shown with another account's e-mail is refused before it is used up: the family can
    // still scan it.
    if (!email.empty()) {
        const auto named = _context.accounts.FindAccountByEmail(email);
        if (!named || std::to_string(named->id) != parts[1]) throw ApiError(401, "invalid_qr_data");
    }
    // Single use: from here on the code is spent, even if the check after it refuses the sign-in.
    const auto token = _context.accounts.ConsumeToken(AccountTokenPurpose::SignInQr, HashSecret(parts[3]),
                                                      _context.clock.Now());
    const auto account = token ? _context.accounts.FindAccount(token->accountId) : std::nullopt;
    // Compares the e-mail again, now with the token's real owner: the id checked above was merely
    // what the code claimed.
    if (!account || (!email.empty() && email != account->email)) throw ApiError(401, "invalid_qr_data");
    attempt.Succeeded();
    return account->id;
}

// Takes the first proof present, in this order: QR code, password, connection key. The others are
// then ignored, so a body with both a password and a key signs in by password. Each branch ends
// with a new key for the client.
QuillaneAPI::LoginResultBody AccountService::Login(const QuillaneAPI::LoginBody& body,
                                                   const RequestContext& request) {
    const std::string email = NormalizeEmail(body.login);
    std::uint32_t accountId = 0;
    std::string newKey;
    if (!body.qrData.empty()) {
        accountId = AccountOfQr(body.qrData, email, request);
        newKey = IssueKey(accountId);
    } else if (!body.password.empty()) {
        const AccountRecord account = _context.auth.CheckPassword(email, body.password, request);
        // Tested after the password, so the "not_validated" answer goes to someone who knows it.
        if (!account.validated) throw ApiError(403, "not_validated");
        accountId = account.id;
        newKey = IssueKey(accountId);
    } else {
        SignInAttempt attempt = _context.auth.BeginAttempt(SignInProof::ConnectionKey, email, request);
        const auto account = _context.accounts.FindAccountByEmail(email);
        if (!account) throw ApiError(404, "not_found");
        // Signing in with a key trades it for a fresh one, as a refresh does.
        newKey = NewSecretToken();
        // An empty key is refused before the store is asked. The replacement takes the old and the
        // new hash in one call, and the new key is handed out only if the old one was accepted.
        if (body.connectionKey.empty() ||
            !_context.accounts.ReplaceConnectionKey(
                account->id, HashSecret(body.connectionKey), HashSecret(newKey),
                _context.auth.KeysIssuedAfter(), _context.clock.Now(), _context.auth.RetiredKeysGraceUntil()))
            throw ApiError(401, "invalid_connection_key");
        attempt.Succeeded();
        if (!account->validated) throw ApiError(403, "not_validated");
        accountId = account->id;
    }
    QuillaneAPI::LoginResultBody result;
    result.id = accountId;
    result.connectionKey = std::move(newKey);
    // Without a profile source the sign-in still works; the answer just carries no profiles from
    // it.
    if (_context.profiles) result.profiles = _context.profiles->ProfilesOf(accountId);
    return result;
}

// Shared by the public sign-up and the admin command, so both apply the same rules. The e-mail is
// normalized before it is checked and stored, in the same way as the lookups do it; otherwise an
// account could not be found again.
std::uint32_t AccountService::NewAccount(const std::string& login, const std::string& password,
                                         bool validated) {
    const std::string email = NormalizeEmail(login);
    if (!IsValidEmail(email)) throw ApiError(400, "invalid_email");
    if (!IsValidPassword(password)) throw ApiError(400, "invalid_password");
    // Answers the common case before paying for a slow password hash. It doesn't settle the
    // matter, since another request may take the address while the hash is computed; the missing
    // id below does.
    if (_context.accounts.FindAccountByEmail(email)) throw ApiError(409, "already_exists");
    const auto id =
        _context.accounts.CreateAccount(email, _passwords.Hash(password), validated, _context.clock.Now());
    if (!id) throw ApiError(409, "already_exists"); // created meanwhile by another request
    return *id;
}

// In dev mode the account is created already validated and no mail goes out. Otherwise a mail that
// can't be sent doesn't fail the sign-up: SendValidationMail logs it and ResendValidation can be
// called later.
QuillaneAPI::ErrorBody AccountService::CreateAccount(const QuillaneAPI::LoginBody& body,
                                                     const RequestContext&) {
    const std::uint32_t id = NewAccount(body.login, body.password, _context.config.dev);
    if (!_context.config.dev) {
        if (const auto account = _context.accounts.FindAccount(id)) SendValidationMail(*account);
    }
    return {};
}

// Takes one mail from the address's allowance. Callers run it after their own refusals, so a
// request that would send nothing uses none up.
void AccountService::CheckMailAllowed(const std::string& email) {
    if (!_mailsPerEmail.TryTake(email)) throw ApiError(429, "too_many_attempts");
}

void AccountService::SendValidationMail(const AccountRecord& account) {
    const std::string token = NewSecretToken();
    // Stored before the mail leaves, so the link already works when it arrives. The 0 stands where
    // MakeSignInQr passes a profile id; a validation concerns the whole account.
    _context.accounts.AddToken(AccountTokenPurpose::Validation, HashSecret(token), account.id, 0,
                               _context.clock.Now() + _context.config.validationLifetimeSeconds);
    // The path is appended directly, so PublicBaseUrl has to end with a slash.
    const std::string link = PublicBaseUrl(_context.config) + "validate?token=" + token;
    try {
        _context.mail.Send(
            {account.email, "Quillane : validez votre compte",
             "Bonjour,\n\nPour valider votre compte Quillane, ouvrez ce lien :\n" + link +
                 "\n\nCe lien est valable 7 jours. Si vous n'avez pas créé de compte, ignorez ce "
                 "message.\n"});
    } catch (const std::exception& error) {
        // The parent can ask for the mail again; the account itself is kept.
        spdlog::error("mail to {} not sent: {}", account.email, error.what());
    }
}

QuillaneAPI::ErrorBody AccountService::ResendValidation(const QuillaneAPI::LoginBody& body,
                                                        const RequestContext&) {
    const std::string email = NormalizeEmail(body.login);
    const auto account = _context.accounts.FindAccountByEmail(email);
    if (!account) throw ApiError(404, "not_found");
    if (account->validated) throw ApiError(409, "already_validated");
    CheckMailAllowed(email);
    SendValidationMail(*account);
    return {};
}

// Answers with a page in every case, because a person reads it in a browser: an unknown, expired
// or used token changes the message and raises no error. The token is consumed, so opening the
// link a second time shows the "expired" text although the account stays validated. The page is
// built from fixed texts alone; anything variable added to it would need HTML escaping.
std::string AccountService::ValidateFromLink(const std::string& token) {
    const auto found = token.empty()
                           ? std::nullopt
                           : _context.accounts.ConsumeToken(AccountTokenPurpose::Validation,
                                                            HashSecret(token), _context.clock.Now());
    const char* message = "Ce lien a expiré ou a déjà servi.";
    if (found) {
        _context.accounts.SetValidated(found->accountId);
        message = "Votre compte Quillane est validé. Vous pouvez revenir dans l'application.";
    }
    return std::string(
               "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Quillane</title>"
               "</head><body><p>") +
           message + "</p></body></html>\n";
}

// Mails a short code that ResetPassword will accept. Unlike with the validation mail, a failure to
// send is not caught here, so the caller doesn't get a success answer for a code that never left.
QuillaneAPI::ErrorBody AccountService::ForgotPassword(const QuillaneAPI::ForgotPasswordBody& body,
                                                      const RequestContext&) {
    const std::string email = NormalizeEmail(body.login);
    const auto account = _context.accounts.FindAccountByEmail(email);
    if (!account) throw ApiError(404, "account_not_found");
    CheckMailAllowed(email);
    const std::string code = NewNumericCode(RESET_CODE_DIGITS);
    const std::int64_t lifetime = _context.config.resetCodeLifetimeSeconds;
    _context.accounts.AddToken(AccountTokenPurpose::PasswordReset, ResetCodeHash(account->id, code),
                               account->id, 0, _context.clock.Now() + lifetime);
    // The lifetime is shown in whole minutes, rounded down: 1800 seconds read as 30, and 90 as 1.
    _context.mail.Send({account->email, "Quillane : code pour changer de mot de passe",
                        "Bonjour,\n\nVoici votre code pour choisir un nouveau mot de passe.\nCode : " + code +
                            "\n\nIl est valable " + std::to_string(lifetime / 60) +
                            " minutes. Si vous n'avez rien demandé, ignorez ce message.\n"});
    return {};
}

// Trades a mailed code for a new password, without needing the old one or a key.
QuillaneAPI::ErrorBody AccountService::ResetPassword(const QuillaneAPI::ResetPasswordBody& body,
                                                     const RequestContext& request) {
    const std::string email = NormalizeEmail(body.login);
    // Checked first so that a refused password leaves the code usable (and is no guess).
    if (!IsValidPassword(body.password)) throw ApiError(400, "invalid_password");
    SignInAttempt attempt = _context.auth.BeginAttempt(SignInProof::ResetCode, email, request);
    const auto account = _context.accounts.FindAccountByEmail(email);
    // An unknown e-mail and an empty code both become "no token" and get the same answer as a
    // wrong code. The && also keeps account from being read when it is empty.
    const auto token =
        account && !body.token.empty()
            ? _context.accounts.ConsumeToken(AccountTokenPurpose::PasswordReset,
                                             ResetCodeHash(account->id, body.token), _context.clock.Now())
            : std::nullopt;
    // A token exists only if the account was found, so account can be dereferenced freely after
    // this line.
    if (!token) throw ApiError(400, "invalid_token");
    attempt.Succeeded();
    _context.auth.PasswordReset(email);
    _context.accounts.SetPasswordHash(account->id, _passwords.Hash(body.password));
    // The code came by mail: the address is proven.
    _context.accounts.SetValidated(account->id);
    return {};
}

// Swaps a key for a new one without a full sign-in. The key in the body wins; the bearer token of
// the request is used when the body has none, and with neither the call is refused.
RefreshConnectionKeyResultBody AccountService::RefreshConnectionKey(const RefreshConnectionKeyBody& body,
                                                                    const RequestContext& request) {
    const std::string email = NormalizeEmail(body.login);
    const auto account = _context.accounts.FindAccountByEmail(email);
    if (!account) throw ApiError(404, "not_found");
    const std::string oldKey = body.connectionKey.empty() ? request.bearerToken : body.connectionKey;
    std::string newKey = NewSecretToken();
    // The two time limits come from the sign-in service and are the same as in Login, so both ways
    // of renewing a key follow one policy.
    if (oldKey.empty() ||
        !_context.accounts.ReplaceConnectionKey(account->id, HashSecret(oldKey), HashSecret(newKey),
                                                _context.auth.KeysIssuedAfter(), _context.clock.Now(),
                                                _context.auth.RetiredKeysGraceUntil()))
        throw ApiError(401, "invalid_connection_key");
    return {std::move(newKey)};
}

// Records the device under the authenticated account. The uuid identifies it and is mandatory; the
// descriptive fields may be empty but not oversized.
QuillaneAPI::ErrorBody AccountService::CreateDevice(const QuillaneAPI::DeviceBody& body,
                                                    const RequestContext& request) {
    const AuthenticatedAccount account = _context.auth.Require(body, request);
    CheckDeviceField(body.uuid, true);
    for (const std::string* field : {&body.model, &body.os, &body.type, &body.name, &body.systemFamily})
        CheckDeviceField(*field, false);
    // The fields are filled by position and are all strings, so a swapped pair would compile and
    // store the wrong values.
    _context.accounts.SaveDevice(account.id,
                                 {body.uuid, body.model, body.os, body.type, body.name, body.systemFamily},
                                 _context.clock.Now());
    return {};
}

// Needs just the device's uuid, with the same limits as in CreateDevice; the account comes from
// the credentials, not from the body.
QuillaneAPI::ErrorBody AccountService::LinkDevice(const QuillaneAPI::LinkDeviceBody& body,
                                                  const RequestContext& request) {
    const AuthenticatedAccount account = _context.auth.Require(body, request);
    CheckDeviceField(body.uuid, true);
    _context.accounts.LinkDevice(account.id, body.uuid, _context.clock.Now());
    return {};
}

// The device is optional here, so a session can be opened with an empty uuid. The id returned is
// what UpdateAccountSession expects as sessionId.
QuillaneAPI::UlongIdBody
AccountService::CreateAccountSession(const QuillaneAPI::AccountSessionCreateBody& body,
                                     const RequestContext& request) {
    const AuthenticatedAccount account = _context.auth.Require(body, request);
    CheckDeviceField(body.deviceUuid, false);
    QuillaneAPI::UlongIdBody result;
    result.id = _context.accounts.CreateAccountSession(account.id, body.deviceUuid, _context.clock.Now());
    return result;
}

QuillaneAPI::ErrorBody AccountService::UpdateAccountSession(const QuillaneAPI::AccountSessionUpdateBody& body,
                                                            const RequestContext& request) {
    const AuthenticatedAccount account = _context.auth.Require(body, request);
    // The account id goes along with the session id, so the store can tell whether the session
    // belongs to the caller.
    switch (_context.accounts.UpdateAccountSession(account.id, body.sessionId, body.closed,
                                                   _context.clock.Now())) {
    case SessionUpdateResult::Updated:
        return {};
    case SessionUpdateResult::AlreadyClosed:
        throw ApiError(409, "session_closed");
    // Leaves the switch for the 404 below, which also covers any result value without a case of
    // its own.
    case SessionUpdateResult::NotFound:
        break;
    }
    throw ApiError(404, "not_found");
}

// The caller chooses the profile, and MakeSignInQr refuses one the account doesn't own. expiresIn
// is a duration in seconds, read from the same setting that fixes the token's expiry.
QuillaneAPI::SignInQrResultBody AccountService::CreateSignInQr(const QuillaneAPI::SignInQrCreateBody& body,
                                                               const RequestContext& request) {
    const AuthenticatedAccount account = _context.auth.Require(body, request);
    QuillaneAPI::SignInQrResultBody result;
    result.qrData = MakeSignInQr(account.id, body.profileId);
    result.expiresIn = _context.config.signInQrLifetimeSeconds;
    return result;
}

// Creates the single-use code that AccountOfQr accepts. Nothing is stored until the account exists
// and owns the profile.
std::string AccountService::MakeSignInQr(std::uint32_t accountId, std::uint32_t profileId) {
    const auto account = _context.accounts.FindAccount(accountId);
    if (!account) throw ApiError(404, "not_found");
    // Stays false when there is no profile source, so the request then ends in "profile_not_found"
    // and no token is issued.
    bool ownsProfile = false;
    if (_context.profiles)
        for (const auto& profile : _context.profiles->ProfilesOf(accountId))
            ownsProfile |= profile.id == profileId;
    if (!ownsProfile) throw ApiError(404, "profile_not_found");
    const std::string token = NewSecretToken();
    _context.accounts.AddToken(AccountTokenPurpose::SignInQr, HashSecret(token), accountId, profileId,
                               _context.clock.Now() + _context.config.signInQrLifetimeSeconds);
    // The game reads the e-mail from the first part and the profile from the third.
    return Base64(account->email + "|" + std::to_string(accountId) + "|" + std::to_string(profileId) + "|" +
                  token);
}

// Leaves the validated state to the caller and sends no mail, whatever the mode.
std::uint32_t AccountService::AdminCreateAccount(const std::string& login, const std::string& password,
                                                 bool validated) {
    return NewAccount(login, password, validated);
}

// Validates without a mailed token. Repeating it on a validated account is no error, unlike asking
// for another validation mail.
void AccountService::AdminValidate(const std::string& login) {
    const auto account = _context.accounts.FindAccountByEmail(NormalizeEmail(login));
    if (!account) throw ApiError(404, "not_found");
    _context.accounts.SetValidated(account->id);
}

} // namespace Quillane::Server
