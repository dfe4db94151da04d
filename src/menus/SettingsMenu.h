#pragma once

#include "menus/SwipeData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "wire/ELevelType.h"

#include <vector>

namespace Quillane {

class GameObject;
class SettingsMenuItem;

// The overlay menu's carousel of the eight activity types, a page of cards at a time; the pages go
// round (after the last type comes the first again), turned by the arrows or a horizontal swipe. It
// also opens and closes the credits.
class SettingsMenu : public Component {
public:
    std::vector<Ref<SettingsMenuItem>> m_items;
    Ref<GameObject> m_credits;
    int currentPage = 0;

    // The activity type card `index` of `count` shows on `page`, any page, negative ones too.
    static ELevelType TypeOnCard(int page, int index, int count);

    void NextPage();
    void PreviousPage();
    void OpenCredits();
    void CloseCredits();
    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnSwipe(const SwipeData& swipe);

    Subscription _swipe = 0;
};

} // namespace Quillane
