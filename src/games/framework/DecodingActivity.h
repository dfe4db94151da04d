/*
 * Ties the decoding activity to its level record type, DecodageData.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/DecodageData.h"

namespace Quillane {

class DecodingActivity : public ActivityOf<DecodageData> {};

} // namespace Quillane
