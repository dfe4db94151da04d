#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GameObject;

// A loaded scene: owns its objects. A Scene reference stays valid while the scene is loaded (take a
// Ref<Scene> to keep one across frames).
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& name() const { return _name; }
    // Index in the registration order; -1 for the start-up scene and the persistent scene.
    int buildIndex() const { return _buildIndex; }
    // False while its builder runs and once it is unloaded.
    bool isLoaded() const { return _loaded; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> rootObjects() const;
    int rootCount() const;
    // Every object of the scene, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class GameObject;
    friend class SceneSystem;
    friend class Transform;
    friend class Engine;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Reorders a root object among the roots (its sibling index).
    void MoveRoot(GameObject& root, int index);
    // Destroys every object (OnDisable, OnDestroy) and frees them.
    void DestroyAll();

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

} // namespace Quillane
