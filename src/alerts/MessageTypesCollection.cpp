/*
 * Finds an alert's colour by scanning a short table in order, with one shared default table built
 * on first use.
 */
#include "alerts/MessageTypesCollection.h"

#include "app/Palette.h"

namespace Quillane {

const MessageTypesCollection& MessageTypesCollection::Default() {
    // A local static is built once and lives until exit, so the returned reference stays valid.
    static const MessageTypesCollection collection{{{Palette::Raspberry, EMessageType::Error},
                                                    {Palette::Leaf, EMessageType::Success},
                                                    {Palette::Sky, EMessageType::Info}}};
    return collection;
}

Color MessageTypesCollection::ColorOf(EMessageType type) const {
    for (const MessageType& entry : messageTypes)
        if (entry.eMessageType == type) return entry.color;
    return Color::Black;
}

} // namespace Quillane
