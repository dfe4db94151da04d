/*
 * Runs the level as a chain of events. Start checks the data and wires the callbacks, then
 * NextRound draws a step, plays its sound and deals the flowers. A right tap sends the bee, whose
 * arrival fades the flowers, and the end of that fade calls NextRound again. _roundWon closes the
 * round to further taps until the next deal, and _ended stops both taps and rounds for good.
 * _currentStepId counts the rounds won so far, not the index of the step in the data.
 */
#include "games/alphabet/AlphabeticPrincipleGameManager.h"

#include "avatar/PlayerAvatar.h"
#include "games/alphabet/AlphabeticPrincipleAudio.h"
#include "games/alphabet/AlphabeticPrincipleBee.h"
#include "games/alphabet/AlphabeticPrincipleFlower.h"
#include "games/alphabet/AlphabeticPrincipleFlowers.h"
#include "games/framework/GraphemeCase.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/WorldButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

#include <algorithm>

namespace Quillane {

namespace {

// Compared with the count of rounds already won, so the sixth round, with a count of 5, is the
// first shown as written.
constexpr int CapitalRounds = 5; // rounds 0 to 4 show capitals

} // namespace

void AlphabeticPrincipleGameManager::Start() {
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    _data = LevelData::GetLevelData<AlphabeticPrincipleData>(ELevelType::AlphabeticPrinciple, id);
    if (!_data || _data->Steps.empty() || !_flowersContainer || _flowersContainer->size() == 0) {
        // Set before leaving, so that a late tap or round call returns before it touches the
        // missing data or flowers.
        _ended = true;
        MiniGameBehaviour::LeaveUnplayableLevel(!_data ? "its record is missing or unreadable"
                                                       : "it has no steps or the scene no flowers");
        return;
    }
    AlphabeticPrincipleFlowers& flowers = *_flowersContainer;
    for (std::size_t i = 0; i < flowers.size(); ++i)
        if (WorldButton* button = flowers.flower(i)._button.get()) {
            // The button can outlive the manager or the flower, so the handler keeps Refs to both
            // and tests them at each tap.
            Ref<AlphabeticPrincipleGameManager> self(*this);
            Ref<AlphabeticPrincipleFlower> tapped(flowers.flower(i));
            button->onClick = [self, tapped] {
                if (self && tapped) self->OnFlowerTapped(*tapped);
            };
        }
    if (AlphabeticPrincipleBee* bee = _bee.get()) {
        // The bee at the flower takes the flowers away; their fade's end brings the next round.
        Ref<AlphabeticPrincipleFlowers> container(flowers);
        bee->FlowerReached.Subscribe([container] {
            if (container) container->FadeOut();
        });
    }
    Ref<AlphabeticPrincipleGameManager> self(*this);
    flowers.FadedOut.Subscribe([self] {
        if (self) self->NextRound(true);
    });
    // The opening round follows no win: it moves neither the count nor the gauge and plays no fade
    // in.
    NextRound(false);
}

// Needs at least one step, which Start has checked. The caller records the result in _lastPhoneme.
std::size_t AlphabeticPrincipleGameManager::DrawStep() const {
    const int steps = static_cast<int>(_data->Steps.size());
    if (steps == 1) return 0;
    // Any step but the last one played, all equally likely.
    int pick = Random::Range(0, _lastPhoneme >= 0 ? steps - 1 : steps);
    // Steps over the last one without drawing again: with 4 steps and step 1 played last, the draw
    // gives 0, 1 or 2, which become 0, 2 or 3.
    if (_lastPhoneme >= 0 && pick >= _lastPhoneme) ++pick;
    return static_cast<std::size_t>(pick);
}

void AlphabeticPrincipleGameManager::NextRound(bool counting) {
    if (_ended) return;
    AlphabeticPrincipleFlowers& flowers = *_flowersContainer;
    flowers.Reskin();
    // The count is still that of the round before the win just made. With 9 rounds, the ninth win
    // arrives here with a count of 8 and ends the level, after the gauge has gone from 1/9 to 8/9.
    if (static_cast<int>(_currentStepId) >= _stepsCount - 1) {
        if (QuestProgressJaugeView* gauge = _progressDisplay.get()) gauge->SetFillValue(1);
        flowers.gameObject().SetActive(false);
        if (AlphabeticPrincipleAudio* audio = _audio.get()) audio->CancelRepeat();
        _ended = true;
        MiniGameBehaviour::EndSession(false, -1);
        return;
    }
    const std::size_t step = DrawStep();
    _lastPhoneme = static_cast<int>(step);
    // Points into the steps owned by _data, so it is valid only while _data keeps the same record.
    _currentStep = &_data->Steps[step];
    // Must come before DealFlowers, which chooses capitals from this count.
    if (counting) {
        ++_currentStepId;
        if (QuestProgressJaugeView* gauge = _progressDisplay.get())
            gauge->SetFillValue(static_cast<float>(_currentStepId) / static_cast<float>(_stepsCount));
    }
    if (AlphabeticPrincipleAudio* audio = _audio.get()) {
        audio->PlaySound(_currentStep->Sound.empty() ? nullptr
                                                     : Resources::Load<AudioClip>(_currentStep->Sound));
    }
    // Taps are accepted again from here, once the new step is set.
    _roundWon = false;
    DealFlowers();
    if (counting) flowers.FadeIn();
}

// Gathers the decoys from all the word lists of the step, then places the right grapheme first and
// the decoys around it. _displayPhonemes holds the right grapheme at index 0 while drawing, and
// the flowers' order at the end.
void AlphabeticPrincipleGameManager::DealFlowers() {
    _allPhonemes.clear();
    for (const auto& list : _currentStep->WordsLists)
        _allPhonemes.insert(_allPhonemes.end(), list.Words.begin(), list.Words.end());
    _displayPhonemes = {_currentStep->DisplayName};
    // Decoys drawn among the pool's graphemes not dealt yet, so that a short pool cannot stall the deal.
    std::vector<std::string> candidates;
    // Repeats and the right grapheme itself are dropped, so no two flowers carry the same text and
    // only one answer is right.
    for (const std::string& grapheme : _allPhonemes)
        if (std::find(candidates.begin(), candidates.end(), grapheme) == candidates.end() &&
            grapheme != _currentStep->DisplayName)
            candidates.push_back(grapheme);
    // A scene with fewer flowers than _flowersInPlay gets a smaller deal, as Deal would ignore the
    // extra graphemes.
    const std::size_t wanted = std::min(_flowersInPlay, _flowersContainer->size());
    while (_displayPhonemes.size() < wanted && !candidates.empty()) {
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        _displayPhonemes.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (_displayPhonemes.size() < wanted)
        Log::Warning("Alphabetic principle level {}: the step \"{}\" has {} decoys for {} flowers",
                     _data->AssetName(), _currentStep->DisplayName, _displayPhonemes.size() - 1, wanted);

    // A random order in which the right grapheme leaves the flower it was on in the last round.
    const std::size_t count = _displayPhonemes.size();
    // With three flowers and the last answer on flower 1, the places are 0 and 2. A single flower
    // has to keep its place, or the list would be empty.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < count; ++i)
        if (count == 1 || static_cast<int>(i) != _lastPhonemePosition) places.push_back(i);
    const std::size_t right =
        places[static_cast<std::size_t>(Random::Range(0, static_cast<int>(places.size())))];
    std::vector<std::string> decoys =
        Random::Shuffled(std::vector<std::string>(_displayPhonemes.begin() + 1, _displayPhonemes.end()));
    std::vector<std::string> dealt;
    // next moves on only at decoy places: with right at 1, flowers 0 and 2 take decoys 0 and 1.
    for (std::size_t i = 0, next = 0; i < count; ++i)
        dealt.push_back(i == right ? _currentStep->DisplayName : decoys[next++]);
    _displayPhonemes = std::move(dealt);
    _lastPhonemePosition = static_cast<int>(right);
    _flowersContainer->Deal(_displayPhonemes, static_cast<int>(_currentStepId) < CapitalRounds);
}

void AlphabeticPrincipleGameManager::OnFlowerTapped(AlphabeticPrincipleFlower& flower) {
    // Once the round is won its flowers are on their way out: a second answer would count a round twice.
    if (_ended || _roundWon) return;
    const std::string& expected = _currentStep->DisplayName;
    // The flower may show capitals, so its text is lowered before the comparison. This needs
    // DisplayName to be in lower case in the data.
    const std::string given = ToLowerCase(flower.text());
    PlayerAvatar* mascot = PlayerAvatar::Current();
    AlphabeticPrincipleAudio* audio = _audio.get();
    if (given == expected) {
        _roundWon = true;
        if (audio) audio->CancelRepeat();
        if (mascot) mascot->PlayWinAnimation();
        // Without a bee nothing would raise FlowerReached, so the fade is started directly.
        if (AlphabeticPrincipleBee* bee = _bee.get())
            bee->FlyTo(flower.TextPosition());
        else
            _flowersContainer->FadeOut();
        return;
    }
    if (audio) audio->RearmRepeat();
    if (mascot) mascot->PlayLoseAnimation();
    // The round stays open after a mistake, so one round can report several, each as given and
    // expected: "b!=d" for a tap on b when d was asked.
    if (LevelSession* session = LevelSession::Instance())
        session->CreateMistake(_currentStepId, given + "!=" + expected);
}

} // namespace Quillane
