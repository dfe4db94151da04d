/*
 * Ties the generic activity to alphabetic principle level records, adding no members.
 */
#pragma once

#include "games/framework/Activity.h"
#include "progression/AlphabeticPrincipleData.h"

namespace Quillane {

class AlphabecticPrincipleActivity : public ActivityOf<AlphabeticPrincipleData> {};

} // namespace Quillane
