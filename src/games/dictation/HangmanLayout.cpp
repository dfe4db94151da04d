/*
 * Lists the pictures of the dictation scene, the single ones first and then the pod's end frames,
 * whose number depends on the layout.
 */
#include "games/dictation/HangmanLayout.h"

namespace Quillane {

std::vector<std::string> HangmanLayout::Pictures() const {
    std::vector<std::string> pictures{backdrop.picture,     gauge.track, gauge.fill, picture.frame,
                                      picture.defaultImage, pod.middle,  pod.slot,   pod.slotCircle,
                                      sparkles.picture,     peas.pea,    peas.stroke};
    pictures.insert(pictures.end(), pod.endFrames.begin(), pod.endFrames.end());
    return pictures;
}

} // namespace Quillane
