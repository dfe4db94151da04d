#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quillane {

// Position, z rotation (degrees, counter-clockwise) and scale relative to the parent; every
// GameObject has one (GameObject::transform()). World values compose the parents' 2D affine
// transforms (z adds up, scaled by the parents' z scale).
class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Transform* parent() const { return _parent; }
    Transform& root();
    // Moves the object under parent (nullptr: a root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept. Parenting under itself or a descendant is refused
    // (error logged). The object moves to the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // The first direct child with that name, or a path of names "a/b/c".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Point conversions between this transform's local space and the world.
    Vector3 LocalToWorld(Vector3 local) const;
    Vector3 WorldToLocal(Vector3 world) const;

private:
    friend class GameObject;
    friend class Engine;

    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale = Vector3::one;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace Quillane
