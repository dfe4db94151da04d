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
#include "games/introduction/GamesIntroductionScene.h"
#include "games/memory/MemoryScene.h"
#include "games/paint/PaintScene.h"
#include "games/tracing/WritingLettersScene.h"
#include "hub/HubScene.h"
#include "library/LibraryEntrance.h"
#include "library/LibraryHomeScene.h"
#include "library/LibraryReaderScene.h"
#include "menus/OverlayMenuPlacement.h"
#include "menus/OverlayMenuScene.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "progression/LevelMenuScene.h"
#include "reading/stories/ReadAloudScene.h"
#include "reading/video/VideoMessageScene.h"
#include "rewards/LevelEndScene.h"
#include "rewards/RewardsLoader.h"
#include "screens/AccountHomeScene.h"
#include "screens/ProfileProgressionScene.h"

#include <string>

namespace Quillane {

namespace {

// The hub street, with the way to the library and the reward overlay ready in it (the stars it docks
// over the hub).
void BuildHub(Scene& scene) {
    BuildLibraryEntrance(BuildHubScene(scene), {-285, 340});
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
        {S::VideoMessage, &BuildVideoMessageScene},
        Placeholder(S::ReadAlone, "Textes lus"),
        {S::ReadAloud, &BuildReadAloudScene},
        {S::WritingLetters, &BuildWritingLettersScene},
        Placeholder(S::ReadAloneTuto, "Premiers textes lus"),
        {S::GamesIntroduction, &BuildGamesIntroductionScene},
        Placeholder(S::Terrier, "Le terrier"),
        {S::OverlayMenu, &BuildOverlayMenuScene},
        {S::LevelEnd, &BuildLevelEndScene},
        {S::LibraryHome, &BuildLibraryHomeScene},
        {S::LibraryReader, &BuildLibraryReaderScene},
        {S::ProfileProgression, &BuildDashboard},
    };
    return table;
}

EOverlayPlacement OverlayPlacementOf(std::string_view scene) {
    using S = SceneLabel;
    // Before a child is chosen, and in the slideshow (which has its own close), there is no menu.
    if (scene == S::Splash || scene == S::Home || scene == S::Welcome) return EOverlayPlacement::Hidden;
    // Scenes loaded on top of another leave the menu as the scene below has it.
    if (scene == S::Loading || scene == S::OverlayMenu || scene == S::LevelEnd || scene == S::LibraryReader)
        return EOverlayPlacement::None;
    // The burrow's back button is its way out.
    if (scene == S::Terrier) return EOverlayPlacement::ShownWithoutButton;
    return EOverlayPlacement::Shown;
}

void RegisterScenes() {
    for (const SceneEntry& entry : SceneTable())
        SceneManager::RegisterScene(
            std::string(entry.name),
            [builder = entry.builder, placement = OverlayPlacementOf(entry.name)](Scene& scene) {
                builder(scene);
                PlaceOverlayMenu(scene, placement);
            });
}

} // namespace Quillane
