/*
 * Turns a failed account call into the French text a screen shows. The text methods test for a
 * network error first and answer with a connection message; otherwise they look up the backend's
 * error string among those their page knows. Unlisted errors become UNKNOWN, except in
 * CreateAccount, which returns nothing, so its caller must handle an empty result.
 */
#include "backend/AccountErrorTexts.h"

#include "backend/IJsonWebRequest.h"

#include <map>

namespace Quillane {

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

std::string Lookup(const Texts& texts, const std::string& error) {
    const auto found = texts.find(error);
    // Returns a copy, so callers may pass a map that lives only for the call.
    return found == texts.end() ? AccountErrorTexts::UNKNOWN : found->second;
}

} // namespace

std::string AccountErrorTexts::Login(const IJsonWebRequest& request) {
    // Only sign-in adds the request's own error, in smaller type under the message.
    if (request.GetIsNetworkError())
        return std::string(CONNECT_FAILED) + "\n<size=20>Erreur : " + request.GetError() + "</size>";
    static const Texts texts{{"not_found", ACCOUNT_NOT_FOUND},
                             {"password_incorrect", "Mot de passe incorrect."},
                             {"invalid_connection_key", "Votre session a expiré. Veuillez vous reconnecter."},
                             {"not_validated", "Compte non validé."}};
    return Lookup(texts, request.GetResultError());
}

bool AccountErrorTexts::LoginOpensAccountCreation(const IJsonWebRequest& request) {
    // The network test keeps a lost connection from ever leading to account creation.
    return !request.GetIsNetworkError() && request.GetResultError() == "not_found";
}

std::optional<AccountAlert> AccountErrorTexts::CreateAccount(const IJsonWebRequest& request) {
    if (request.GetIsNetworkError()) return AccountAlert{"Impossible de se connecter au serveur", CLOSE};
    const std::string error = request.GetResultError();
    if (error == "invalid_email") return AccountAlert{"Email invalide.", CLOSE};
    if (error == "invalid_password") return AccountAlert{INVALID_PASSWORD, CLOSE};
    // The one alert with both flags set: it takes the success colour, and closing it leads to
    // sign-in, since the account exists.
    if (error == "already_exists")
        return AccountAlert{"Oups ! Cet email a déjà été utilisé !", "Se connecter", true, true};
    return std::nullopt;
}

std::string AccountErrorTexts::ForgotPassword(const IJsonWebRequest& request) {
    if (request.GetIsNetworkError()) return REACH_FAILED;
    return Lookup({{"account_not_found", "Ce compte n'existe pas."}}, request.GetResultError());
}

std::string AccountErrorTexts::ResetPassword(const IJsonWebRequest& request) {
    if (request.GetIsNetworkError()) return REACH_FAILED;
    return Lookup(
        {{"invalid_token", "Le code a expiré ou est incorrect."}, {"invalid_password", INVALID_PASSWORD}},
        request.GetResultError());
}

std::string AccountErrorTexts::ResendValidation(const IJsonWebRequest& request) {
    if (request.GetIsNetworkError()) return CONNECT_FAILED;
    return Lookup({{"already_validated", "Ce compte a déjà été validé"}, {"not_found", ACCOUNT_NOT_FOUND}},
                  request.GetResultError());
}

} // namespace Quillane
