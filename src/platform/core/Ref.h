#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/core/Object.h"

namespace Quillane {

// Weak handle to a GameObject or a Component: reads as empty once the target has been destroyed
// (at the end of the frame of its Destroy, or when its scene is unloaded).
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _token(static_cast<const Object&>(target).AliveToken()) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _token.expired() ? nullptr : _target; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Ref(); }

    // Two handles are equal when they point at the same living object (all empty handles are equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

} // namespace Quillane
