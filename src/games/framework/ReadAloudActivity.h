/*
 * Ties the stories activity to ReadAloneData, the record type it shares with ReadAloneActivity.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/ReadAloneData.h"

namespace Quillane {

class ReadAloudActivity : public ActivityOf<ReadAloneData> {};

} // namespace Quillane
