/*
 * Stores each pose relative to the parent and derives world values by walking up the parent links.
 * The setters for world values convert back through the same chain, so they depend on the parent
 * being linked already. A parent's child list and the child's parent pointer mirror each other,
 * and SetParent changes both together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Quillane {

namespace {

// A zero scale cannot be inverted; 0 keeps infinities and NaN out of the stored poses.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

Vector3 Rotate(Vector3 v, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

} // namespace

Vector3 Transform::LocalToWorld(Vector3 local) const {
    // Scale, then rotate, then move. With position (10, 0), rotation 90 and scale 2, local (1, 0)
    // becomes (2, 0), then (0, 2), then (10, 2).
    const Vector3 inParent = _localPosition + Rotate(Vector3::Scale(local, _localScale), _localRotation);
    return _parent ? _parent->LocalToWorld(inParent) : inParent;
}

Vector3 Transform::WorldToLocal(Vector3 world) const {
    // Undoes LocalToWorld in reverse order, outermost parent first: (10, 2) from the example there
    // becomes (0, 2), then (2, 0), then (1, 0).
    const Vector3 inParent = _parent ? _parent->WorldToLocal(world) : world;
    const Vector3 unrotated = Rotate(inParent - _localPosition, -_localRotation);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::position() const {
    return _parent ? _parent->LocalToWorld(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    _localPosition = _parent ? _parent->WorldToLocal(world) : world;
}

float Transform::rotation() const {
    return _localRotation + (_parent ? _parent->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    _localRotation = worldDegrees - (_parent ? _parent->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_localScale, _parent->lossyScale()) : _localScale;
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->_parent)
        top = top->_parent;
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf also counts the transform itself, so this one test refuses both self-parenting and
    // cycles, which would make the upward walks endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("'{}' cannot be parented under itself or one of its children", name());
        return;
    }
    // Read while the old parent is still linked; afterwards these would give values under the new
    // one.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    if (parent && &parent->gameObject().scene() != &gameObject().scene()) {
        gameObject().MoveToScene(parent->gameObject().scene());
    }
    gameObject().RefreshActive();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        // If this branch lacks the rest of the path, the search goes on to later siblings of the
        // same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        const auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    // Roots have no parent list, so their order comes from the scene.
    const auto roots = gameObject().scene().rootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        gameObject().scene().MoveRoot(gameObject(), index);
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace Quillane
