/*
 * Serves French interface texts from a table compiled into the program. GetTextContent fetches the
 * table from TextContent, searches it for the exact key and hands back a copy of the text. An
 * absent key comes back as an empty optional, with no log entry and no substitute text, so the
 * caller decides what a missing text means. The table is constant once built, and lookups share it
 * without changing it.
 */
#include "app/Localization.h"

#include <map>

namespace Quillane {

namespace {

// Filled once, on first use.
const std::map<std::string, std::string, std::less<>>& TextContent() {
    // C++ builds a function-local static the first time control gets here and guards that step
    // against concurrent callers; later calls just return the same map. The transparent
    // std::less<> lets find compare a string_view with the keys without building a std::string.
    // The dollar sign is part of each key, so "Welcome" does not match "$Welcome". Should two
    // entries carry the same key, the map keeps one of them, so a new key must differ from the
    // rest. Adjacent literals join with nothing between them, which is why the pieces of a long
    // text end in a space.
    static const std::map<std::string, std::string, std::less<>> textContent = {
        {"$AlphabeticPrinciple_Title", "Lettre"},
        {"$AlphabeticPrinciple_Description",
         "Jeu de connaissance des lettres et association graphème - phonème"},
        {"$Decoding_Title", "Syllabes"},
        {"$Decoding_Description", "Jeu de décodage phonologique, entrainement en début de décodage"},
        {"$Hangman_Title", "Mots"},
        {"$Hangman_Description", "Dictée de mots, permet de renforcer l’acquisition du déchiffrage"},
        {"$Memory_Title", "Memory"},
        {"$Memory_Description", "Jeu de reconnaissance des graphèmes en différentes écritures"},
        {"$Paint_Title", "Dessin"},
        {"$Paint_Description", "Moment de liberté créative et préparation au tracé des lettres"},
        {"$ReadAlone_Title", "Textes lus"},
        {"$ReadAlone_Description",
         "Lecture des premiers textes en s'enregistrant, facilite la compréhension du texte"},
        {"$ReadAloud_Title", "Histoires"},
        {"$ReadAloud_Description", "Collection d’histoires à écouter"},
        {"$WritingLetters_Title", "Tracé"},
        {"$WritingLetters_Description",
         "Lettres et graphèmes à tracer pour renforcer la correspondance avec le son"},
        {"$GoToFreeHubButton_Text", "Je démarre"},
        {"$GoToSignInMenu_Text", "J'ai déjà un compte"},
        {"$MicrophoneUserAuthorizationRequest_Description",
         "L'accès au micro est nécessaire pour l'activité de lecture."},
        {"$InvalidMail", "Email invalide."},
        {"$InvalidPassword", "Mot de passe invalide."},
        {"$AlreadyExistingMail", "Oups ! Cet email a déjà été utilisé !"},
        {"$ConnectButton", "Se connecter"},
        {"$NetworkError", "Impossible de se connecter au serveur"},
        {"$ExpiredSession", "Votre session a expiré. Veuillez vous reconnecter."},
        {"$NotExistingAccount", "Oups ! Il semble que ce compte n'existe pas !"},
        {"$NotValidatedAccount", "Compte non validé."},
        {"$UnknownError", "Une erreur inconnue est survenue."},
        {"$HttpError", "Une erreur inconnue est survenue. Veuillez réessayer plus tard."},
        {"$Loading", "Connexion en cours..."},
        {"$ParentalGate_Title",
         "Pour accéder à l'espace parental, merci de renseigner votre année de naissance :"},
        {"$ParentalGate_Disclaimer", "NB : cette information ne sera pas sauvegardée, elle est uniquement "
                                     "utilisée pour vérifier l’âge de la personne."},
        {"$SetAge_Title", "Quel âge a-t-il ?"},
        {"$Motto", "Du temps d'écran intelligent"},
        {"$Welcome", "Bienvenue"},
        {"$Mail_PlaceholderText", "Votre email..."},
        {"$Password_PlaceholderText", "Votre mot de passe..."},
        {"$Step01_Title", "Connaissance des lettres"},
        {"$Step01_AgeRange", "3 - 5 ans"},
        {"$Step02_Title", "Décodage"},
        {"$Step02_AgeRange", "4 - 6 ans"},
        {"$Step03_Title", "Premiers textes"},
        {"$Step03_AgeRange", "5 - 7 ans"},
        {"$Step04_Title", "Fluence"},
        {"$Step04_AgeRange", "6 - 8 ans"},
        {"$Method_Title", "La méthode Quillane"},
        {"$Method_Description",
         "La méthode Quillane élaborée avec une équipe d'experts se compose de quatre grandes phases, "
         "accompagnant l'enfant de la découverte des lettres jusqu'à l'acquisition de la fluence, "
         "c'est-à-dire "
         "la maîtrise d'une lecture fluide et dont le sens est compris par le lecteur."},
        {"$PasswordRequirements_Text",
         "Le mot de passe doit comprendre minimum 8 caractères, dont 1 chiffre et 1 caractère spécial."},
    };
    return textContent;
}

} // namespace

std::optional<std::string> Localization::GetTextContent(std::string_view key) {
    const auto& table = TextContent();
    const auto it = table.find(key);
    // An entry with an empty text would still return a present, empty string; only an absent key
    // gives nullopt.
    if (it == table.end()) return std::nullopt;
    // The optional owns its copy, so a caller may move the string out, as
    // LocalizedTextSetterBase::SetText does, and the table stays intact.
    return it->second;
}

} // namespace Quillane
