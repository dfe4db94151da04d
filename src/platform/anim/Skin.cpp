/*
 * Files each attachment in a map under its slot index and its own name, so setting the same pair
 * again replaces the earlier picture.
 */
#include "platform/anim/Skin.h"

namespace Quillane {

void Skin::SetAttachment(int slot, SkeletonAttachment attachment) {
    // The key copies the name first, because the attachment is moved from below.
    std::pair<int, std::string> key{slot, attachment.name};
    _attachments.insert_or_assign(std::move(key), std::move(attachment));
}

const SkeletonAttachment* Skin::GetAttachment(int slot, std::string_view name) const {
    const auto found = _attachments.find({slot, std::string(name)});
    return found == _attachments.end() ? nullptr : &found->second;
}

} // namespace Quillane
