#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace Quillane {

class Image;

// The heart of the book sheet: marks the book as a favourite of the child on the service, then fades
// to its new colour (a failed call changes nothing).
class FavButton : public Component {
public:
    void Toggle();
    void Init(std::uint32_t bookId, bool favorite);
    bool state() const { return _state; }

    Color _normalColor{0.82f, 0.8f, 0.86f, 1};
    Color _activeColor{0.96f, 0.25f, 0.39f, 1};
    Ref<Image> image;

    static constexpr float FADE_SECONDS = 0.2f;

protected:
    void Update() override;

private:
    std::uint32_t _bookId = 0;
    bool _state = false;
    bool _waiting = false;
    Color _from;
    Color _to;
    float _fade = FADE_SECONDS;
};

} // namespace Quillane
