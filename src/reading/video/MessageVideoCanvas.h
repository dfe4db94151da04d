#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Text.h"

#include <string>

namespace Quillane {

// The line the video message carries: who it is from.
class MessageVideoCanvas : public Component {
public:
    Ref<Text> m_firstNameText;
    std::string m_firstNameCaption = "de la part de [FIRSTNAME]";
    std::string _defaultFirstName = "ton enfant"; // no profile, or one without a name

    // The caption with the current child's name in it.
    std::string Caption() const;

protected:
    void OnEnable() override;
};

} // namespace Quillane
