#pragma once

#include "games/framework/MiniGameCover.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "wire/ELevelType.h"

#include <vector>

namespace Quillane {

class Image;
class Text;

// One card of the settings carousel: the activity type it shows (its cover, colours, title and
// description); a tap opens that type's level menu, or the library for the read-aloud stories.
class SettingsMenuItem : public Component {
public:
    // A type's cover as the cards show it, with its picture made once.
    struct Icon {
        MiniGameCover cover;
        ELevelType type = ELevelType::COUNT;
        Texture picture;
    };

    std::vector<Icon> m_icons;
    Ref<Text> m_description;
    Ref<Image> m_cover;
    Ref<Image> m_background;
    Ref<Text> m_title;
    ELevelType levelType = ELevelType::AlphabeticPrinciple;

    void SetLevelType(ELevelType type);
    void OnClick();

protected:
    void Start() override;
};

} // namespace Quillane
