/*
 * Passes each call on to the listed animations in order, through one shared helper. Each animation
 * keeps its own speed, loop setting and progress.
 */
#include "ui/SimpleSpriteAnimExt.h"

#include "ui/SimpleSpriteAnim.h"

namespace Quillane {

namespace {

template <typename F> void ForEach(const std::vector<Ref<SimpleSpriteAnim>>& animations, F&& apply) {
    // Empty references are skipped, so a gap in the list does not stop the later ones.
    for (const auto& animation : animations)
        if (animation) apply(*animation);
}

} // namespace

void SimpleSpriteAnimExt::StartAnim() {
    ForEach(animations, [](SimpleSpriteAnim& a) { a.StartAnim(); });
}

void SimpleSpriteAnimExt::StartAnimReverse() {
    ForEach(animations, [](SimpleSpriteAnim& a) { a.StartAnimReverse(); });
}

void SimpleSpriteAnimExt::DisplayFirstFrame() {
    ForEach(animations, [](SimpleSpriteAnim& a) { a.DisplayFirstFrame(); });
}

} // namespace Quillane
