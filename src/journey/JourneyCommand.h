#pragma once

#include "journey/JourneyRunner.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Quillane {

class IJourneyDevice;

// `quillane --headless --script FILE`: plays the journey in `file` on the device from the scene the
// game started on, then sends the quit notification. Screenshots go to $QUILLANE_JOURNEY_SCREENSHOTS, else to
// build/screenshots/journeys/<file's name>/ under the current folder. A failure is printed on
// stderr as FILE:LINE: STEP: WHAT WENT WRONG. Returns the exit code: 0 when every step went as
// written, 1 when a step failed, 2 when the file cannot be read or has faulty lines (all listed).
int PlayJourneyFile(IJourneyDevice& device, const std::filesystem::path& file, JourneyRunner::Game game);

} // namespace Quillane
