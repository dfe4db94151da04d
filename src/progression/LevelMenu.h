#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "progression/IGameData.h"
#include "progression/ILevelProgressBackend.h"
#include "progression/LevelMenuSettings.h"
#include "wire/ELevelType.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

class Camera;
class GameObject;
class Image;
class LevelMenuItem;
class RectTransform;
class ScrollRect;
class Text;
struct LevelTypeCoverDictionary;

// The "LevelMenu" scene: every level of one activity type as a row of cards, coloured by the child's
// scores once they arrive, the row scrolled to the first level not mastered; a card starts its level.
class LevelMenu : public Component {
public:
    // The type to list, set by whatever opens the menu; letter tracing until then.
    static inline ELevelType LevelType = ELevelType::WritingLetters;

    float ButtonsVelocity = 2500;
    LevelMenuSettings settings;
    std::shared_ptr<const LevelTypeCoverDictionary> covers;
    Ref<ScrollRect> scrollView;
    Ref<RectTransform> content; // the row of cards
    Ref<GameObject> previousButton;
    Ref<GameObject> nextButton;
    Ref<GameObject> legend;
    Ref<Text> title;
    Ref<Image> cover;
    Ref<Text> description;
    Ref<Camera> camera;
    float cardPitch = 300; // between two cards' centres, canvas units
    // Makes the card of one level in the row (the scene's look).
    std::function<LevelMenuItem&(RectTransform& row, const std::shared_ptr<IGameData>& record)> makeCard;

    const std::vector<std::shared_ptr<IGameData>>& m_gameDatas() const { return _gameDatas; }
    const std::vector<Ref<LevelMenuItem>>& m_levelMenuItems() const { return _items; }

    void PreviousPage();
    void NextPage();
    // The scroll position that centres card `index` of `count`.
    static float PositionOf(std::size_t index, std::size_t count);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCover();
    void UpdatePageButtons();
    void OnProgress(const std::optional<LevelProgressList>& progress);
    void Choose(const IGameData& record);

    std::vector<std::shared_ptr<IGameData>> _gameDatas;
    std::vector<Ref<LevelMenuItem>> _items;
    Subscription _scrolled = 0;
};

} // namespace Quillane
