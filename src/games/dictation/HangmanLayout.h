/*
 * Gathers the settings of the word dictation scene, one nested record for each part plus the path
 * of the spoken instruction. The pod, peas, sparkles, picture and written word records are the
 * ones their builders take as arguments. A Boost description lets generic code walk the members by
 * name.
 */
#pragma once

#include "games/dictation/HangmanPeasLayout.h"
#include "games/dictation/HangmanPictureLayout.h"
#include "games/dictation/HangmanPodLayout.h"
#include "games/dictation/HangmanSparklesLayout.h"
#include "games/dictation/HangmanWrittenWordLayout.h"
#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityGaugeLayout.h"
#include "games/framework/ActivityMascotLayout.h"

#include <string>
#include <vector>

namespace Quillane {

// The word dictation scene's layout record (GameData/Layouts/HangmanLayout): one member per builder part.
struct HangmanLayout {
    static constexpr const char* PATH = "GameData/Layouts/HangmanLayout";

    ActivityBackdropLayout backdrop{"#FBF5E9", "UI/Dictation/background", 17};
    ActivityGaugeLayout gauge;
    HangmanPictureLayout picture;
    HangmanPodLayout pod;
    HangmanWrittenWordLayout writtenWord;
    HangmanSparklesLayout sparkles;
    HangmanPeasLayout peas;
    ActivityMascotLayout mascot;
    // A sound and not a picture, so Pictures() leaves it out.
    std::string instruction = "GameSounds/Avatar/Hangman/consigne_hangman";

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const;
};
// Keep this list in step with the members: one that is not named here stays invisible to code that
// relies on the description.
BOOST_DESCRIBE_STRUCT(HangmanLayout, (),
                      (backdrop, gauge, picture, pod, writtenWord, sparkles, peas, mascot, instruction))

} // namespace Quillane
