/*
 * Ties the generic activity template to the WritingLettersData level type.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/WritingLettersData.h"

namespace Quillane {

class WritingLettersActivity : public ActivityOf<WritingLettersData> {};

} // namespace Quillane
