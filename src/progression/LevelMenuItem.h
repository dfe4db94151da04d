#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/IGameData.h"

#include <memory>

namespace Quillane {

class GameObject;
class Image;
class Text;
struct LevelMenuSettings;

// One level's card in the level menu: its title on a bar coloured by the child's score, larger the
// nearer it is to the middle of the row.
class LevelMenuItem : public Component {
public:
    std::shared_ptr<IGameData> data;
    float MaxScale = 1.3f;
    float ScaleDistance = 0.5f;
    Ref<Text> title;
    Ref<Image> progressBar;
    Ref<GameObject> locked; // shown on a locked card, which keeps its colours
    bool isLocked = false;

    // The record's menu name, its spaces made non-breaking so that a title never wraps between words.
    static std::string Title(const IGameData& record);
    void SetScore(float score, const LevelMenuSettings& settings);
    // The scale for a horizontal place in the row's view (0 its left edge, 1 its right edge).
    float ScaleAt(float viewportX) const;
};

} // namespace Quillane
