#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>

namespace Quillane {

class Text;

// A message over a page with one button that closes it: the account pages' alerts.
class PageAlert : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> text;
    Ref<Text> caption;

    void Show(const std::string& message, const std::string& buttonCaption, Color color,
              std::function<void()> onClose = {});
    void Close();
    bool IsShown() const;

private:
    std::function<void()> _onClose;
};

} // namespace Quillane
