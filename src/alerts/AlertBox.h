#pragma once

#include "alerts/EMessageType.h"
#include "alerts/MessageTypesCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>

namespace Quillane {

class Text;
class Transform;

// A coloured message with a close button, shown by the account and dashboard screens. Its object is
// active while the box shows.
class AlertBox : public Component {
public:
    // Builds a hidden box under a canvas rectangle, wired to its close button.
    static AlertBox& Create(Transform& parent);

    // Shows the caption in its kind's colour with the button's text; closes itself after
    // autoCloseDelay seconds when that is above 0.
    void Display(const std::string& captionText, EMessageType type, const std::string& closeText,
                 float autoCloseDelay = 0);
    // Cancels a scheduled close, hides the box and raises Closed.
    void Close();
    void SetCaptionColor(Color color);

    Ref<Text> caption;
    Ref<Text> closeCaption;
    MessageTypesCollection messageTypesCollection = MessageTypesCollection::Default();
    Event<> Closed;

private:
    TaskHandle _autoClose;
};

} // namespace Quillane
