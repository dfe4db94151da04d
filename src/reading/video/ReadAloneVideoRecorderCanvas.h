#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Text.h"

namespace Quillane {

// The labels of the reading video's card: the title, who read it, and the sentence.
class ReadAloneVideoRecorderCanvas : public Component {
public:
    Ref<Text> _title;
    Ref<Text> _reader;
    Ref<Text> _sentence;
};

} // namespace Quillane
