#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/LevelTypeInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillane {

class MiniGameCartridge;
class RectTransform;
struct LearningStepData;

// The cartridges of the selected step, made again at each selection (the old ones destroyed first).
class MiniGameCartridges : public Component {
public:
    using Maker =
        std::function<MiniGameCartridge&(RectTransform& content, std::size_t index, std::size_t count)>;

    void Rebuild(const LearningStepData& step);
    const std::vector<Ref<MiniGameCartridge>>& cartridges() const { return _cartridges; }

    Ref<RectTransform> content;
    Maker makeCartridge;
    std::shared_ptr<const LevelTypeCoverDictionary> covers;

private:
    std::vector<Ref<MiniGameCartridge>> _cartridges;
};

} // namespace Quillane
