#pragma once

#include "alerts/MessageType.h"

#include <vector>

namespace Quillane {

// The colours of the alert messages, first match wins.
struct MessageTypesCollection {
    std::vector<MessageType> messageTypes;

    // The game's colours: error raspberry, success leaf green, information sky blue.
    static const MessageTypesCollection& Default();
    // The colour of the first entry of that kind; black when none matches.
    Color ColorOf(EMessageType type) const;
};

} // namespace Quillane
