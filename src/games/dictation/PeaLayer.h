#pragma once

namespace Quillane {

// The sorting orders of a pea's background, white stroke and text.
enum class PeaLayer { Normal, Top, Foreground };

struct PeaLayerOrders {
    int background, whiteStroke, text;
    static constexpr PeaLayerOrders Of(PeaLayer layer) {
        switch (layer) {
        case PeaLayer::Top:
            return {11, 10, 12};
        case PeaLayer::Foreground:
            return {101, 100, 102};
        default:
            return {1, 0, 2};
        }
    }
};

} // namespace Quillane
