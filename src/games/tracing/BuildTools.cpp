/*
 * Builds the tools toggle, the clear button and the column of inks for the tracing game, and links
 * them to the manager. Clicks on the toggle and the clear button go through a checked reference to
 * the manager, while the ink buttons are collected in the tools component.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersLayout.h"
#include "games/tracing/WritingLettersManager.h"
#include "games/tracing/WritingLettersSceneParts.h"
#include "games/tracing/WritingLettersTools.h"
#include "games/tracing/WritingLettersToolsColorButton.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

namespace {

// The tap area is a square as wide as the picture, whatever the picture's height.
WorldButton& Tap(GameObject& object, float width) {
    WorldButton& button = object.AddComponent<WorldButton>();
    button.size = {width, width};
    return button;
}

} // namespace

WritingLettersTools& BuildTools(Scene& scene, SceneArt& art, WritingLettersManager& manager,
                                const WritingLettersToolsLayout& layout) {
    // The click actions outlive this call, so they copy this Ref and test it before use.
    Ref<WritingLettersManager> owner(manager);
    GameObject& toggle = GameObject::Create("ToolsToggle", scene);
    toggle.transform().SetLocalPosition(layout.toggle.ToVector3());
    AddSprite(toggle, art.Get(layout.togglePicture, layout.toggleWidth), 45);
    Tap(toggle, layout.toggleWidth).onClick = [owner] {
        if (owner) owner->ToggleTools();
    };

    GameObject& clear = GameObject::Create("ClearButton", scene);
    clear.transform().SetLocalPosition(layout.clear.ToVector3());
    AddSprite(clear, art.Get(layout.clearPicture, layout.clearWidth), 45);
    Tap(clear, layout.clearWidth).onClick = [owner] {
        // The character is looked up at click time, so the one the manager then holds is cleared.
        if (owner && owner->_character) owner->_character->Clear();
    };

    GameObject& panel = GameObject::Create("Tools", scene);
    WritingLettersTools& tools = panel.AddComponent<WritingLettersTools>();
    // Taken once, here: the manager must already have its character when the tools are built.
    tools._character = manager._character;
    for (std::size_t i = 0; i < layout.inks.size(); ++i) {
        // Inks run downwards: with the first at y 3 and a spacing of 0.9, the third lies at 1.2.
        const Vector3 at{layout.first.x, layout.first.y - layout.spacing * static_cast<float>(i), 0};
        GameObject& ink = Child("Ink", panel.transform(), at);
        WritingLettersToolsColorButton& button = ink.AddComponent<WritingLettersToolsColorButton>();
        button.m_background = AddSprite(ink, art.Get(layout.dot, layout.dotWidth), 46);
        GameObject& mark = Child("Selected", ink.transform());
        // The mark is as wide as the dot and one order higher, so it is drawn over it.
        button.m_selected = AddSprite(mark, art.Get(layout.mark, layout.dotWidth), 47);
        button._data = {LayoutColor(layout.inks[i].backgroundColor),
                        LayoutColor(layout.inks[i].selectedColor)};
        button.Button = Tap(ink, layout.dotWidth);
        // Added in layout order, so a button's index here is its ink's index in the layout.
        tools._colors.emplace_back(button);
    }
    manager._tools = tools;
    return tools;
}

} // namespace Quillane
