/*
 * Runs a house entrance: every frame it shows or hides the entrance by the character's distance,
 * and a tap carries out the entrance's target. Scene, menu and sequence targets act at once. The
 * first unfinished level needs the loader's results; when they are absent the tap asks for them
 * again and is completed by OnProgressAnswered, which falls back to a random level. The isClicked
 * flag is spread over the clones, so the copies of a house act as one entrance.
 */
#include "progression/SkateEnterButton.h"

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "progression/HouseLevels.h"
#include "progression/LevelMenu.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"
#include "progression/SkateLevelsProgressionLoader.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

void SkateEnterButton::Start() {
    if (m_levelType != ELevelType::COUNT) gamesData = HouseLevels(m_levelType); // COUNT: no activity's house
    // The subscription's handle is kept because the callback captures this: OnDestroy must remove
    // it before the entrance goes.
    if (SkateLevelsProgressionLoader* loader = progressLoader.get())
        _answered = loader->Answered.Subscribe([this] { OnProgressAnswered(); });
    if (lockHouse) lockHouse(m_locked);
}

bool SkateEnterButton::IsNear() const {
    const Transform* walker = character.get();
    if (!walker) return false;
    const float x = walker->position().x;
    // Only the horizontal distance counts, taken from the parent, or from the entrance itself when
    // it has none. The limit is strict: at the default 3, a house 2.9 away is near and one exactly
    // 3 away is not.
    const auto near = [&](const SkateEnterButton& door) {
        const Transform* house = door.transform().parent();
        return std::abs((house ? house->position().x : door.transform().position().x) - x) <
               VisibleAtDistance;
    };
    // Once Clones is filled, only its members are measured, so this entrance must be in its own
    // list to count.
    if (Clones.empty()) return near(*this);
    return std::any_of(Clones.begin(), Clones.end(),
                       [&](const Ref<SkateEnterButton>& clone) { return clone && near(*clone); });
}

// Without a character (a plain page of entrances) every entrance shows and takes taps.
void SkateEnterButton::Update() {
    const bool near = !character || IsNear();
    if (showVisible) showVisible(near);
    // A locked entrance still shows when near, but takes no taps.
    if (setTappable) setTappable(near && !m_locked);
}

void SkateEnterButton::OnDestroy() {
    if (SkateLevelsProgressionLoader* loader = progressLoader.get()) loader->Answered.Unsubscribe(_answered);
}

void SkateEnterButton::Tap() {
    // Nothing here clears the flag again, so later taps on this entrance or its clones do nothing.
    if (isClicked) return;
    isClicked = true;
    for (const auto& clone : Clones)
        if (clone) clone->isClicked = true; // one house, whichever copy was used
    if (entered) entered(*this);
    switch (m_target) {
    case ETarget::Scene:
        SceneLoader::LoadScene(m_sceneName, true);
        return;
    case ETarget::NextLevel:
        if (LevelSequencer* sequencer = LevelSequencer::Instance())
            sequencer->StartSequence(LevelSequencer::DEFAULT_SEQUENCE_DURATION);
        return;
    case ETarget::MenuLevel:
        LevelMenu::LevelType = m_levelType;
        SceneLoader::LoadScene(SceneLabel::LevelMenu, true);
        return;
    case ETarget::FirstUnfinishedLevel:
        if (LoadFirstUnfinishedLevel()) return;
        Log::Info("Levels progression not loaded, trying again...");
        // Set before asking, so that an answer delivered during the call still completes this tap.
        _retrying = true;
        if (SkateLevelsProgressionLoader* loader = progressLoader.get()) loader->RequestProgression();
        // Nothing could be asked (no child, no loader): no answer will come.
        if (!progressLoader || !progressLoader->Request()) OnProgressAnswered();
        return;
    }
}

void SkateEnterButton::OnProgressAnswered() {
    // Answers to the loader's own first request arrive here too; without a waiting tap they must
    // not start a level.
    if (!_retrying) return;
    _retrying = false;
    // An answer can come without results, and then there may still be no progress to read.
    if (LoadFirstUnfinishedLevel()) return;
    Log::Info("Unable to load last unfinished level");
    StartRandomLevel();
}

// Returning true means that progress was there and the choice has been made, even if it fell to a
// random level; false leaves the caller to ask again or fall back.
bool SkateEnterButton::LoadFirstUnfinishedLevel() {
    const SkateLevelsProgressionLoader* loader = progressLoader.get();
    if (!loader || !loader->Progress()) return false;
    const LevelProgressList& progress = *loader->Progress();
    // The progress list is indexed by the level type's number, so a type beyond its end has no
    // entry.
    const auto index = static_cast<std::size_t>(ToInt(m_levelType));
    if (index < progress.size()) {
        // Paint levels are never searched for an unfinished one; they go straight to the random
        // draw.
        if (m_levelType != ELevelType::Paint) {
            const auto& results = progress[index].levels;
            for (const auto& record : gamesData) {
                const auto id = LevelIdOf(*record);
                if (!id) continue;
                // Levels are tried in the order of gamesData. With levels 1, 2 and 3 and mastered
                // results for 1 and 2 only, level 3 has no result and is started.
                const auto result = std::find_if(results.begin(), results.end(),
                                                 [&](const auto& level) { return level.index == *id; });
                if (result == results.end() || !loader->levelMenuSettings.IsMastered(result->score)) {
                    LevelSession::Instance()->StartSession(m_levelType, *id);
                    return true;
                }
            }
        }
        Log::Info("No unfinished level found, loading random level");
    } else {
        Log::Info("Progress not found");
    }
    StartRandomLevel();
    return true;
}

void SkateEnterButton::StartRandomLevel() {
    if (gamesData.empty()) return;
    // Range leaves out its upper bound, so 5 levels give an index from 0 to 4. The empty check
    // above is needed because Range(0, 0) would return 0.
    const auto& record =
        gamesData[static_cast<std::size_t>(Random::Range(0, static_cast<int>(gamesData.size())))];
    if (const auto id = LevelIdOf(*record)) LevelSession::Instance()->StartSession(m_levelType, *id);
}

} // namespace Quillane
