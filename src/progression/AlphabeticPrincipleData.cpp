#include "progression/AlphabeticPrincipleData.h"

namespace Quillane {

std::string AlphabeticPrincipleData::MenuDisplayName() const {
    if (!_menuName) {
        std::string joined = displayName;
        if (joined.empty())
            for (std::size_t i = 0; i < steps.size(); ++i)
                joined += (i ? "/" : "") + steps[i].displayName;
        _menuName = std::move(joined);
    }
    return *_menuName;
}

} // namespace Quillane
