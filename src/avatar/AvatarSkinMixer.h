#pragma once

#include "platform/anim/SkeletonAttachment.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillane {

class Skeleton;
class SkeletonData;
class Skin;

// Builds the costume skin of the avatar: a copy of the character's default skin ("Template skin") in
// which each costume picture replaces the attachment named like it, keeping where the character
// places it. Pictures come from the character's folder (sourceMaterial) when it has its own.
class AvatarSkinMixer : public Component {
public:
    Ref<Skeleton> skeletonMecanim;
    std::string sourceMaterial; // the character's picture folder ("Avatars/Fox")
    // Empty pictures named like the two tail slots.
    std::string emptyDefaultTail = "Skins/Empty/defaultTail";
    std::string emptyAlternativeTail = "Skins/Empty/alternativeTail";
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<Skin> templateSkin;
    SkeletonAttachment defaultTailAttachment;
    SkeletonAttachment alternativeTailAttachment;
    SkeletonAttachment emptyDefaultTailAttachment;
    SkeletonAttachment emptyAlternativeTailAttachment;
    int defaultTailSlotIndex = -1;
    int alternativeTailSlotIndex = -1;

    // A fresh template from the skeleton's data (after a character change).
    void ResetSkinData();
    // Puts one picture on (an empty path is skipped); false (logged) when no slot or attachment has
    // its name.
    bool SetSkinPart(std::string_view picture);
    // Stores an attachment in the template under its own name.
    void SetAttachment(int slot, const SkeletonAttachment& attachment);

    // The picture's name: its file name without folders.
    static std::string_view PictureName(std::string_view picture);

private:
    SkeletonAttachment Remapped(const SkeletonAttachment& attachment, std::string_view picture) const;
};

} // namespace Quillane
