#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/anim/SkeletonAttachment.h"

namespace Quillane {

// A named set of attachments, each filed under (slot index, attachment name). A costume is a skin
// made from a copy of the default skin with some pictures replaced under the same names.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    Skin(std::string name, const Skin& copyOf) : _name(std::move(name)), _attachments(copyOf._attachments) {}

    const std::string& name() const { return _name; }
    void SetAttachment(int slot, SkeletonAttachment attachment);
    // Null when the skin has no attachment of that name for that slot.
    const SkeletonAttachment* GetAttachment(int slot, std::string_view name) const;
    const std::map<std::pair<int, std::string>, SkeletonAttachment>& attachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, SkeletonAttachment> _attachments;
};

} // namespace Quillane
