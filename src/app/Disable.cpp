/*
 * Switches off the object carrying it; another caller must reactivate it.
 */
#include "app/Disable.h"

namespace Quillane {

void Disable::Execute() {
    gameObject().SetActive(false);
}

} // namespace Quillane
