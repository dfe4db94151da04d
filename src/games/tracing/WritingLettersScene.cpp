/*
 * Loads the layout record and assembles the tracing scene from it, passing each builder its own
 * section. The order follows the dependencies: the ruled lines need the character, and the tools
 * need the manager, which is given the character first.
 */
#include "games/tracing/WritingLettersScene.h"

#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersLayout.h"
#include "games/tracing/WritingLettersManager.h"
#include "games/tracing/WritingLettersSceneParts.h"
#include "games/tracing/WritingLettersTools.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void BuildWritingLettersScene(Scene& scene) {
    const auto layout = LoadActivityLayout<WritingLettersLayout>(WritingLettersLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    BuildActivityHomeButton(scene, art, layout.home);
    BuildActivityMascot(scene, layout.mascot);
    WritingLettersCharacter& character = BuildLetter(scene, art, layout.character);
    // The rules take the character's letter unit, so that their heights and the shift applied to
    // them share one scale.
    BuildWritingLines(scene, character, layout.lines, layout.character.letterUnit);

    GameObject& managerObject = GameObject::Create("WritingLettersManager", scene);
    WritingLettersManager& manager = managerObject.AddComponent<WritingLettersManager>();
    manager._character = character;
    WritingLettersTools& tools = BuildTools(scene, art, manager, layout.tools);
    // toolsOpen reads this active state, so the first ToggleTools call opens the panel.
    tools.gameObject().SetActive(false); // the panel opens with its toggle
}

} // namespace Quillane
