#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "wire/DashboardBodies.h"

#include <string>
#include <vector>

namespace Quillane {

class Button;
class ProfileProgressionLevelItem;
class Text;

// The last activities, a page of slots at a time.
class ProfileProgressionDetailsContent : public Component {
public:
    static constexpr const char* m_numberOfActivitesCaption = "liste des [x] dernières activités";

    // Takes the levels and shows their first page.
    void Show(std::vector<QuillaneAPI::APILevel> levels);
    // One page on or back, wrapping around.
    void NextPage();
    void PreviousPage();

    int PageCount() const;
    int page() const { return _page; }

    Ref<Text> caption;
    Ref<Text> pageLabel;
    Ref<GameObject> emptyState;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    std::vector<Ref<ProfileProgressionLevelItem>> slots;

private:
    void Refresh();

    std::vector<QuillaneAPI::APILevel> _levels;
    int _page = 0;
};

} // namespace Quillane
