#pragma once

#include "library/LibraryLists.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class RectTransform;
class Text;

// One row of the library home: its title and one tile per book of its list, scrolling sideways.
// A personal row (recommended, being read, favourites) follows the manager's list and hides while
// it is empty; a theme row is made with its own list.
class LibraryCategory : public Component {
public:
    static constexpr float HEIGHT = 360;
    static constexpr float TILE_WIDTH = 190;
    static constexpr float TILE_GAP = 28;

    // Builds a row under parent; categoryData points at the list it shows.
    static LibraryCategory& Create(RectTransform& parent, std::string name, const CategorySO* categoryData,
                                   bool withProgress);
    // A theme row holding its own copy of the list.
    static LibraryCategory& CreateTheme(RectTransform& parent, const CategorySO& category);

    void Fill();

    const CategorySO* categoryData = nullptr;
    Ref<Text> categoryTitle;
    Ref<RectTransform> contentTransform;
    bool createdByScript = false;
    bool withProgress = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    CategorySO _own;
    Subscription _updated = 0;
    Subscription _ongoing = 0;
};

} // namespace Quillane
