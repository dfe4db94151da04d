#pragma once

#include "alerts/EMessageType.h"
#include "platform/core/Math.h"

namespace Quillane {

// The colour of one kind of alert message.
struct MessageType {
    Color color = Color::Black;
    EMessageType eMessageType = EMessageType::Error;
};

} // namespace Quillane
