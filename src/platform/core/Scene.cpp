/*
 * Keeps a scene's objects in one creation-ordered vector of owning pointers and derives the roots
 * from it on demand, by filtering out objects that have a parent. Ownership enters through Adopt
 * and leaves through Release, and sibling order among roots is just relative position in that
 * vector, which MoveRoot changes.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Quillane {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {
}

Scene::~Scene() {
    // Newest first; no destructor reaches another object.
    while (!_objects.empty())
        _objects.pop_back();
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (!object->transform().parent()) roots.push_back(object.get());
    }
    return roots;
}

int Scene::rootCount() const {
    return static_cast<int>(rootObjects().size());
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
    return *_objects.back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const auto found =
        std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == &object; });
    if (found == _objects.end()) return nullptr;
    // Taken out of the slot first, since erasing a slot that still owned the object would delete
    // it.
    std::unique_ptr<GameObject> owned = std::move(*found);
    _objects.erase(found);
    return owned;
}

void Scene::MoveRoot(GameObject& root, int index) {
    std::unique_ptr<GameObject> owned = Release(root);
    if (!owned) return;
    // The index counts among the other roots, since root is already released: with roots A, B, C,
    // moving A to 1 puts it before C and gives B, A, C.
    const auto others = rootObjects();
    index = std::clamp(index, 0, static_cast<int>(others.size()));
    auto at = _objects.end();
    if (index < static_cast<int>(others.size())) {
        const GameObject* before = others[static_cast<std::size_t>(index)];
        at = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == before; });
    }
    _objects.insert(at, std::move(owned));
}

void Scene::DestroyAll() {
    // OnDestroy handlers may create objects here again: a few passes, then the rest goes without hooks.
    for (int pass = 0; pass < 4 && !_objects.empty(); ++pass) {
        // Weak handles, because destroying one root may run handlers that destroy a later one.
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : rootObjects())
            roots.emplace_back(*root);
        for (const auto& root : roots) {
            if (GameObject* object = root.get()) Engine::Current().DestroyNow(*object);
        }
    }
    while (!_objects.empty())
        _objects.pop_back();
}

} // namespace Quillane
