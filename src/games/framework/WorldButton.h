#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <functional>

namespace Quillane {

// A tap target in the world: on the frame the pointer goes down inside its box (centred on the object,
// `size` world units at scale 1, scaled with the object), it runs its listener.
class WorldButton : public Component {
public:
    Vector2 size{1, 1};
    bool interactable = true;
    // The one listener; setting a new one removes the earlier.
    std::function<void()> onClick;

    bool Contains(Vector2 world) const;
    void RemoveAllListeners() { onClick = nullptr; }

protected:
    void Update() override;
};

} // namespace Quillane
