#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace Quillane {

class Text;

// A label filled from the localization table; derived setters say where the key comes from.
class LocalizedTextSetterBase : public Component {
public:
    Ref<Text> text; // defaults to the label on its own object

    // Writes the key's text into the label; a missing key or label leaves the label as it is.
    void SetText();
    virtual std::string GetLocalizationKey() const = 0;

protected:
    void Awake() override;
};

} // namespace Quillane
