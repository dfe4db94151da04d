#include "composition/SceneTable.h"

#include "app/LoadingScene.h"
#include "app/PlaceholderScene.h"
#include "app/SceneLabel.h"
#include "app/SplashScene.h"
#include "app/WelcomeScene.h"
#include "engagement/AppReviewRequestSetter.h"
#include "games/alphabet/AlphabeticPrincipleScene.h"
#include "games/decoding/DecodageScene.h"
#include "games/dictation/HangmanScene.h"
#include "games/memory/MemoryScene.h"
#include "games/paint/PaintScene.h"
#include "games/tracing/WritingLettersScene.h"
#include "library/LibraryEntrance.h"
#include "library/LibraryHomeScene.h"
#include "library/LibraryReaderScene.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "progression/HubEntryScene.h"
#include "progression/LevelMenuScene.h"
#include "rewards/LevelEndScene.h"
#include "rewards/RewardsLoader.h"
#include "screens/AccountHomeScene.h"
#include "screens/ProfileProgressionScene.h"

#include <string>

namespace Quillane {

namespace {

// The hub page, with the way to the library and the reward overlay ready in it (the stars it docks
// over the hub).
void BuildHub(Scene& scene) {
    BuildLibraryEntrance(BuildHubEntryScene(scene), {-400, 180});
    GameObject::Create("RewardsLoader", scene).AddComponent<RewardsLoader>();
}

// The dashboard, with the store review asked on some of its visits.
void BuildDashboard(Scene& scene) {
    BuildProfileProgressionScene(scene);
    auto& review = GameObject::Create("AppReviewRequestSetter", scene).AddComponent<AppReviewRequestSetter>();
    if (auto configuration =
            Resources::Load<AppReviewRequestConfiguration>(AppReviewRequestConfiguration::PATH))
        review.configuration = *configuration;
}

SceneEntry Placeholder(std::string_view name, std::string title) {
    return {name, [title = std::move(title)](Scene& scene) { BuildPlaceholderScene(scene, title); }};
}

} // namespace

const std::vector<SceneEntry>& SceneTable() {
    using S = SceneLabel;
    static const std::vector<SceneEntry> table = {
        {S::Splash, &BuildSplashScene},
        {S::Home, &BuildAccountHomeScene},
        {S::Welcome, &BuildWelcomeScene},
        {S::Skate, &BuildHub},
        {S::Loading, &BuildLoadingScene},
        {S::LevelMenu, &BuildLevelMenuScene},
        {S::AlphabeticPrinciple, &BuildAlphabeticPrincipleScene},
        {S::Decodage, &BuildDecodageScene},
        {S::Hangman, &BuildHangmanScene},
        {S::Memory, &BuildMemoryScene},
        {S::Paint, &BuildPaintScene},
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
        {S::ProfileProgression, &BuildDashboard},
    };
    return table;
}

void RegisterScenes() {
    for (const SceneEntry& entry : SceneTable())
        SceneManager::RegisterScene(std::string(entry.name), entry.builder);
}

} // namespace Quillane
