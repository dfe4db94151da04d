#pragma once

#include "app/LocalizedTextSetterBase.h"

#include <string>

namespace Quillane {

// A localized label whose key the scene sets; applied at wake-up.
class SerializedLocalizedTextSetter : public LocalizedTextSetterBase {
public:
    std::string localizationKey;

    std::string GetLocalizationKey() const override { return localizationKey; }

protected:
    void Awake() override;
};

} // namespace Quillane
