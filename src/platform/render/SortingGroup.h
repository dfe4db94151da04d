#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sortable.h"

namespace Quillane {

// Sorts the renderers below it as one block at its own layer and order (a pea's text stays on its
// pea even when another pea has a higher order); inside the block they sort by their own fields.
class SortingGroup : public Component, public Sortable {};

} // namespace Quillane
