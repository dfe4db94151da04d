/*
 * Works out a level's menu name; steps showing a, b and c give a/b/c.
 */
#include "progression/AlphabeticPrincipleData.h"

namespace Quillane {

std::string AlphabeticPrincipleData::MenuDisplayName() const {
    if (!_menuDisplayName.empty()) return _menuDisplayName;
    // Steps changed after the first join do not alter the kept name.
    if (_joinedName.empty())
        for (std::size_t i = 0; i < Steps.size(); ++i)
            _joinedName += (i ? "/" : "") + Steps[i].DisplayName;
    return _joinedName;
}

} // namespace Quillane
