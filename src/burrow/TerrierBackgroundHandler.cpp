/*
 * Swaps the picture behind the burrow and remembers which one was chosen. Awake registers the
 * component, callers reach it through current(), and ApplyBackground replaces its children with
 * one new object, then stores the id that BackgroundListView reads back.
 */
#include "burrow/TerrierBackgroundHandler.h"

#include "burrow/TerrierBackground.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Quillane {

namespace {

Ref<TerrierBackgroundHandler>& Current() {
    static Ref<TerrierBackgroundHandler> handler;
    return handler;
}

} // namespace

TerrierBackgroundHandler* TerrierBackgroundHandler::current() {
    return Current().get();
}

void TerrierBackgroundHandler::Awake() {
    Current() = *this;
}

void TerrierBackgroundHandler::ApplyBackground(const TerrierBackground& background) {
    // Gathered before the new object is created, so only the old children are destroyed.
    std::vector<GameObject*> children;
    for (int i = 0; i < transform().childCount(); ++i)
        children.push_back(&transform().GetChild(i).gameObject());
    for (GameObject* child : children)
        GameObject::Destroy(*child);
    GameObject& built =
        GameObject::Create(background.name.empty() ? "Background" : background.name, gameObject().scene());
    built.transform().SetParent(&transform(), false);
    built.transform().SetLocalPosition({0, 0, 0});
    // When no sprite loads, the new child stays without a renderer.
    if (auto sprite = Resources::Load<Sprite>(background.backgroundTemplate)) {
        auto& renderer = built.AddComponent<SpriteRenderer>();
        renderer.SetSprite(*sprite);
        renderer.SetSortingOrder(SortingOrder);
    }
    // The id is stored as given, so callers set it to the list index first.
    SettingsStore::Main().SetInt(SelectedBackgroundKey, background.id);
}

} // namespace Quillane
