#include "composition/SceneTable.h"

#include "app/LoadingScene.h"
#include "app/PlaceholderScene.h"
#include "app/SceneLabel.h"
#include "app/SplashScene.h"
#include "app/WelcomeScene.h"
#include "games/alphabet/AlphabeticPrincipleScene.h"
#include "games/decoding/DecodageScene.h"
#include "games/dictation/HangmanScene.h"
#include "games/memory/MemoryScene.h"
#include "games/tracing/WritingLettersScene.h"
#include "library/LibraryEntrance.h"
#include "library/LibraryHomeScene.h"
#include "library/LibraryReaderScene.h"
#include "platform/gui/RectTransform.h"
#include "rewards/LevelEndScene.h"
#include "screens/AccountHomeScene.h"

#include <string>

namespace Quillane {

namespace {

SceneEntry Placeholder(std::string_view name, std::string title) {
    return {name, [title = std::move(title)](Scene& scene) { BuildPlaceholderScene(scene, title); }};
}

// The hub, until it is built: its card leads to the library too.
void BuildHubPlaceholder(Scene& scene) {
    RectTransform& card = BuildPlaceholderScene(scene, "La rue de Quillane");
    BuildLibraryEntrance(card, {-190, -180});
}

} // namespace

const std::vector<SceneEntry>& SceneTable() {
    using S = SceneLabel;
    static const std::vector<SceneEntry> table = {
        {S::Splash, &BuildSplashScene},
        {S::Home, &BuildAccountHomeScene},
        {S::Welcome, &BuildWelcomeScene},
        {S::Skate, &BuildHubPlaceholder},
        {S::Loading, &BuildLoadingScene},
        Placeholder(S::LevelMenu, "Les niveaux"),
        {S::AlphabeticPrinciple, &BuildAlphabeticPrincipleScene},
        {S::Decodage, &BuildDecodageScene},
        {S::Hangman, &BuildHangmanScene},
        {S::Memory, &BuildMemoryScene},
        Placeholder(S::Paint, "Dessin"),
        Placeholder(S::ReadAlone, "Textes lus"),
        Placeholder(S::ReadAloud, "Histoires"),
        {S::WritingLetters, &BuildWritingLettersScene},
        Placeholder(S::ReadAloneTuto, "Premiers textes lus"),
        Placeholder(S::GamesIntroduction, "Les étapes de la méthode"),
        Placeholder(S::Terrier, "Le terrier"),
        Placeholder(S::OverlayMenu, "Le menu"),
        {S::LevelEnd, &BuildLevelEndScene},
        {S::LibraryHome, &BuildLibraryHomeScene},
        {S::LibraryReader, &BuildLibraryReaderScene},
        Placeholder(S::ProfileProgression, "Les progrès"),
    };
    return table;
}

void RegisterScenes() {
    for (const SceneEntry& entry : SceneTable())
        SceneManager::RegisterScene(std::string(entry.name), entry.builder);
}

} // namespace Quillane
