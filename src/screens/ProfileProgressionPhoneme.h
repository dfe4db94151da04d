#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "screens/FloatColorDictionary.h"

#include <memory>
#include <string>

namespace Quillane {

class Image;
class Text;

// One phoneme on the dashboard: its text on a chip coloured by how well the child knows it.
class ProfileProgressionPhoneme : public Component {
public:
    // The chip keeps its colour when the score has none.
    void Show(const std::string& phoneme, float score);

    Ref<Image> background;
    Ref<Text> caption;
    std::shared_ptr<const FloatColorDictionary> m_scoreColors;
};

} // namespace Quillane
