/*
 * Ties the reading-alone activity to its level record type, ReadAloneData.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/ReadAloneData.h"

namespace Quillane {

class ReadAloneActivity : public ActivityOf<ReadAloneData> {};

} // namespace Quillane
