#include "domain/AdviceBook.h"

#include "domain/MethodPosition.h"

#include <algorithm>
#include <array>

namespace Quillane::Server {

namespace {

struct Text {
    const char* advice;
    const char* resource;
};

// French typography: a narrow no-break space (U+202F) before ? ! : ; and inside « ».
constexpr Text NO_PROFILE = {
    "Créez le profil de votre enfant pour suivre ici ses progrès et recevoir des conseils adaptés à son "
    "parcours.",
    ""};

constexpr Text FIRST_STEPS = {
    "Quelques minutes par jour suffisent. Installez-vous avec votre enfant pour ses premières parties\u202F: "
    "votre présence et vos encouragements comptent plus que les bonnes réponses.",
    "Idée\u202F: jouer ensemble la première fois"};

constexpr Text PAUSE = {
    "Cela fait quelques jours que votre enfant n’a pas joué. Une courte séance régulière, dix minutes par "
    "jour, l’aide davantage qu’une longue séance de temps en temps. Pourquoi pas après le goûter\u202F?",
    "Idée\u202F: un petit rendez-vous lecture chaque jour"};

constexpr Text LONG_PLAY = {
    "Votre enfant joue longtemps chaque jour, bravo pour sa motivation\u202F! Pour bien retenir, plusieurs "
    "petites séances valent mieux qu’une longue\u202F: proposez une pause et lisez-lui une histoire.",
    "Idée\u202F: une histoire pour faire la pause"};

constexpr std::array<Text, MethodPosition::MACRO_LEVEL_COUNT> STEPS = {{
    {"Votre enfant découvre les lettres et leurs sons. Dans la journée, cherchez ensemble des mots qui "
     "commencent par le même son que son prénom, en disant le son («\u202Fmmm\u202F») plutôt que le nom de "
     "la "
     "lettre («\u202Femme\u202F»).",
     "Idée de jeu\u202F: la chasse aux sons"},
    {"Votre enfant commence à assembler les sons pour lire des syllabes. Encouragez-le à lire les petits "
     "mots qu’il croise\u202F: une affiche, un paquet de céréales, un panneau. Laissez-lui le temps\u202F: "
     "lire lentement, c’est déjà lire\u202F!",
     "Idée de jeu\u202F: les syllabes du quotidien"},
    {"Votre enfant lit ses premières phrases. Lisez à deux voix\u202F: vous lisez une phrase, il lit la "
     "suivante. Après la lecture, posez-lui une question sur l’histoire pour l’aider à comprendre ce qu’il "
     "lit.",
     "Idée de jeu\u202F: la lecture à deux voix"},
    {"Votre enfant lit de plus en plus facilement. Proposez-lui de relire plusieurs fois un texte qu’il "
     "aime, "
     "puis de le lire à un proche\u202F: relire rend la lecture fluide et donne confiance.",
     "Idée de jeu\u202F: le petit spectacle de lecture"},
}};

constexpr const char* FACT_TITLE = "Le saviez-vous\u202F?";
constexpr std::array<const char*, 5> FACTS = {
    "À cet âge, l’attention dure environ dix à quinze minutes\u202F: de courtes séances régulières sont "
    "idéales.",
    "Dire le son d’une lettre («\u202Ffff\u202F») plutôt que son nom («\u202Feffe\u202F») aide l’enfant à "
    "lire les syllabes.",
    "Lire une histoire chaque soir enrichit le vocabulaire de votre enfant, même quand il sait déjà lire "
    "seul.",
    "Les erreurs font partie de l’apprentissage\u202F: félicitez l’effort plutôt que la réussite.",
    "Relire plusieurs fois le même livre est bon signe\u202F: l’enfant y gagne en assurance et en fluidité.",
};

const Text& ChooseText(const std::vector<DashboardProfile>& profiles, int64_t now) {
    if (profiles.empty()) return NO_PROFILE;
    int64_t lastPlayed = 0;
    int32_t longestDaily = 0;
    int32_t lowestStep = MethodPosition::MACRO_LEVEL_COUNT - 1;
    for (const DashboardProfile& profile : profiles) {
        lastPlayed = std::max(lastPlayed, profile.lastPlayed);
        longestDaily = std::max(longestDaily, profile.averageDailyPlayTime);
        lowestStep = std::min(lowestStep, profile.currentMacroLevel);
    }
    if (lastPlayed == 0) return FIRST_STEPS;
    if (now - lastPlayed > AdviceBook::PAUSE_DAYS * DashboardSummary::DAY_SECONDS) return PAUSE;
    if (longestDaily > AdviceBook::LONG_DAILY_SECONDS) return LONG_PLAY;
    return STEPS[std::clamp(lowestStep, 0, MethodPosition::MACRO_LEVEL_COUNT - 1)];
}

} // namespace

Advice AdviceBook::Choose(const std::vector<DashboardProfile>& profiles, int64_t now) {
    const Text& text = ChooseText(profiles, now);
    auto day = static_cast<size_t>(std::max<int64_t>(now, 0) / DashboardSummary::DAY_SECONDS);
    return {text.advice, text.resource, "", FACT_TITLE, FACTS[day % FACTS.size()]};
}

} // namespace Quillane::Server
