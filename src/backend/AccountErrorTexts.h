#pragma once

#include <optional>
#include <string>

namespace Quillane {

class IJsonWebRequest;

// An alert the account screens show: its text, its button's caption, whether it takes the success
// colour, and whether closing it leads to the sign-in page.
struct AccountAlert {
    std::string text;
    std::string closeCaption;
    bool success = false;
    bool leadsToSignIn = false;
};

// What the account screens tell the user when an account call fails, from the request's flags and the
// backend's error string. Each takes a completed request that failed (network or HTTP error).
class AccountErrorTexts {
public:
    static constexpr const char* UNKNOWN = "Une erreur inconnue est survenue.";
    static constexpr const char* ACCOUNT_NOT_FOUND = "Oups ! Il semble que ce compte n'existe pas !";
    static constexpr const char* CONNECT_FAILED =
        "Impossible de se connecter au serveur. Veuillez vérifier votre connexion internet.";
    static constexpr const char* REACH_FAILED =
        "Impossible de joindre le serveur. Veuillez vérifier votre connexion internet.";
    static constexpr const char* INVALID_PASSWORD = "Mot de passe invalide.";
    static constexpr const char* CLOSE = "Fermer";
    static constexpr const char* VALIDATION_SENT =
        "Un email de validation vient d'être envoyé à votre adresse email.";

    static std::string Login(const IJsonWebRequest& request);
    // "not_found": after the home settings' delay the sign-in page opens account creation.
    static bool LoginOpensAccountCreation(const IJsonWebRequest& request);
    // Nothing for an error the page does not show.
    static std::optional<AccountAlert> CreateAccount(const IJsonWebRequest& request);
    static std::string ForgotPassword(const IJsonWebRequest& request);
    static std::string ResetPassword(const IJsonWebRequest& request);
    static std::string ResendValidation(const IJsonWebRequest& request);
};

} // namespace Quillane
