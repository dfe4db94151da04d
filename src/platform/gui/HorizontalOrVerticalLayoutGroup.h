#pragma once

#include "platform/gui/LayoutGroup.h"

namespace Quillane {

// Children in a row or a column, spacing apart. With childControl the group sizes the children
// from what they ask (min, preferred, flexible); childForceExpand gives every child a share of the
// room left over.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControl(bool width, bool height) { _control[0] = width, _control[1] = height; }
    void SetChildForceExpand(bool width, bool height) { _forceExpand[0] = width, _forceExpand[1] = height; }
    bool childControlWidth() const { return _control[0]; }
    bool childControlHeight() const { return _control[1]; }
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    bool childForceExpandHeight() const { return _forceExpand[1]; }

    void SetLayout() override;
    float minSize(int axis) override { return Totals(axis).min; }
    float preferredSize(int axis) override { return Totals(axis).preferred; }
    float flexibleSize(int axis) override { return Totals(axis).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    Sizes ChildSizes(RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);
    bool AcrossMainAxis(int axis) const { return _vertical != (axis == 1); }

    bool _vertical;
    float _spacing = 0;
    bool _control[2] = {true, true};
    bool _forceExpand[2] = {true, true};
};

} // namespace Quillane
