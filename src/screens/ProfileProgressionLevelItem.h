#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/LevelTypeInfo.h"
#include "wire/DashboardBodies.h"

#include <memory>
#include <vector>

namespace Quillane {

class Image;
class ProfileProgressionPhoneme;
class Text;

// One of the last activities: its type's icon and title, what it trains (or the text's title), the
// score on a bar, the date, and the level's phonemes coloured by the score.
class ProfileProgressionLevelItem : public Component {
public:
    void Show(const QuillaneAPI::APILevel& level);

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> scoreBar;
    Ref<Text> date;
    std::vector<Ref<ProfileProgressionPhoneme>> phonemes;
    float m_maxScore = 0.7f;
    std::shared_ptr<const LevelTypeInfoList> types;
};

} // namespace Quillane
