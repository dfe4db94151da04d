/*
 * Ties the drawing activity to its level record type, PaintData.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/PaintData.h"

namespace Quillane {

class PaintActivity : public ActivityOf<PaintData> {};

} // namespace Quillane
