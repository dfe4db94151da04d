/*
 * Ties the memory activity to its level record type, MemoryData.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/MemoryData.h"

namespace Quillane {

class MemoryActivity : public ActivityOf<MemoryData> {};

} // namespace Quillane
