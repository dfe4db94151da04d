#pragma once

namespace Quillane {

// Sizes a component asks of layout groups and size fitters, per axis (0 across, 1 up);
// a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minSize(int /*axis*/) { return -1; }
    virtual float preferredSize(int axis) = 0;
    virtual float flexibleSize(int /*axis*/) { return -1; }
    // Among components of one object the highest priority that has an opinion wins.
    virtual int layoutPriority() { return 0; }
};

} // namespace Quillane
