#pragma once

#include <memory>

namespace Quillane {

// Base of everything a Ref<T> can point at: holds the token whose expiry tells handles that the
// object is gone. The token holds nothing, so handles never keep an object alive.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> AliveToken() const { return _alive; }

private:
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace Quillane
