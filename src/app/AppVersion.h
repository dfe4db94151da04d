#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Text;

// Writes "v." and the application's version into its label.
class AppVersion : public Component {
public:
    Ref<Text> text; // defaults to the label on its own object

protected:
    void Awake() override;
};

} // namespace Quillane
