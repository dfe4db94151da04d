/*
 * Assembles the stories scene from its layout record: backdrop, home button, story manager, page,
 * end page and swipe. The manager is the hub: the page builder receives it, the built parts are
 * then stored in it, and the swipe calls back into it. Nothing is read from the story here; that
 * waits for the manager's Start.
 */
#include "reading/stories/ReadAloudScene.h"

#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/SceneArt.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "reading/stories/ReadAloudLayout.h"
#include "reading/stories/ReadAloudSceneParts.h"
#include "reading/stories/ReadAloudSwipe.h"
#include "reading/stories/ReadStoryManager.h"

namespace Quillane {

void BuildReadAloudScene(Scene& scene) {
    const auto layout = LoadActivityLayout<ReadAloudLayout>(ReadAloudLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    BuildActivityHomeButton(scene, art, layout.home);

    // Created before the page, since BuildReadAloudPage needs the manager to exist.
    GameObject& managerObject = GameObject::Create("ReadStoryManager", scene);
    ReadStoryManager& manager = managerObject.AddComponent<ReadStoryManager>();
    manager._audioSource = managerObject.AddComponent<AudioSource>();
    const ReadAloudPageParts page = BuildReadAloudPage(scene, layout.page, manager);
    manager._imagePanel = page.imagePanel;
    manager._rows = page.rows;
    manager._endPage = BuildReadAloudEndPage(scene, layout.end);
    auto& swipe = managerObject.AddComponent<ReadAloudSwipe>();
    // The swipe's length comes from the page's layout and replaces the component's own default.
    swipe.m_swipeMinDistance = layout.page.swipeMinDistance;
    swipe._manager = manager;
}

} // namespace Quillane
