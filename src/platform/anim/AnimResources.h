#pragma once

namespace Quillane {

// Teaches Resources to load the animation assets from ".json" records in the content tree:
// AnimationClip (AnimationClipRecord), AnimatorController (AnimatorControllerRecord, its clips by
// resource path) and SkeletonData (SkeletonRecord, its sprites by resource path). Each is named after
// its file unless the record names it.
class AnimResources {
public:
    // Safe to call more than once.
    static void RegisterLoaders();
};

} // namespace Quillane
