#pragma once

#include "games/introduction/StepStatesCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class Image;
class RectTransform;
class Text;
struct LearningStepsCollection;

// The methodology menu's path of steps: the selected one in the active colours with the arrow and the
// crow on it.
class Steps : public Component {
public:
    struct Item {
        Ref<Image> fill;
        Ref<Image> frame;
        Ref<Text> number;
        Ref<Text> title;
        Ref<RectTransform> arrowContainer;
        Ref<RectTransform> crowContainer;
    };

    void Select(int step);
    // The next step, the first after the last.
    void SelectNext() { Select(count() > 0 ? (_current + 1) % count() : 0); }
    int current() const { return _current; }
    int count() const { return static_cast<int>(items.size()); }
    bool IsLast() const { return _current == count() - 1; }

    std::vector<Item> items;
    std::shared_ptr<const LearningStepsCollection> collection;
    StepStatesCollection states;
    Ref<RectTransform> arrow;
    Ref<RectTransform> crow;

protected:
    void Awake() override;

private:
    int _current = 0;
};

} // namespace Quillane
