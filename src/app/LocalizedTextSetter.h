#pragma once

#include "app/LocalizedTextSetterBase.h"

#include <string>

namespace Quillane {

// A localized label whose key code sets.
class LocalizedTextSetter : public LocalizedTextSetterBase {
public:
    std::string localizationKey;

    // Stores the key and applies it.
    void SetText(std::string key);
    using LocalizedTextSetterBase::SetText;
    std::string GetLocalizationKey() const override { return localizationKey; }
};

} // namespace Quillane
