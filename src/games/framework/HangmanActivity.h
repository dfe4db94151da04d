/*
 * Ties the word dictation activity to its level record type, HangmanLevel.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/HangmanLevel.h"

namespace Quillane {

class HangmanActivity : public ActivityOf<HangmanLevel> {};

} // namespace Quillane
