/*
 * Runs a decoding level from its record to the end of the session. Start loads the record and
 * turns away one that cannot be played, then SetUpStep deals the first step's words to the fish
 * and gives each dealt fish a tap handler. Taps arrive in OnAnswer: a right one schedules NextStep
 * after the eating fade, a wrong one leaves the same step open. NextStep either deals the
 * following step or ends the session. _canPress shuts out taps while a fish is being eaten, and
 * _ended shuts them out for good.
 */
#include "games/decoding/DecodageGameManager.h"

#include "avatar/PlayerAvatar.h"
#include "games/decoding/DecodageAnswer.h"
#include "games/decoding/DecodageFishes.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SquashBump.h"
#include "games/framework/WorldButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "progression/DecodageData.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

#include <algorithm>
#include <numeric>

namespace Quillane {

void DecodageGameManager::Start() {
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    _data = LevelData::GetLevelData<DecodageData>(ELevelType::Decodage, id);
    // Every step needs at least one answer, since answer 0 is the right one and OnAnswer reads
    // Answers.front() without checking.
    const bool stepWithoutAnswers =
        _data && std::any_of(_data->Steps.begin(), _data->Steps.end(),
                             [](const DecodingStepData& step) { return step.Answers.empty(); });
    if (!_data || _data->Steps.empty() || stepWithoutAnswers || !_fishes || _fishes->size() == 0) {
        // Setting _ended makes OnAnswer ignore taps while the level is being left.
        _ended = true;
        MiniGameBehaviour::LeaveUnplayableLevel(!_data ? "its record is missing or unreadable"
                                                : stepWithoutAnswers
                                                    ? "a step has no answers"
                                                    : "it has no steps or the scene no fish");
        return;
    }
    _currentStepId = 0;
    SetUpStep();
}

void DecodageGameManager::SetUpStep() {
    // The pointer reaches into the record that _data keeps alive, so it must not outlive _data.
    _currentStep = &_data->Steps[_currentStepId];
    DecodageFishes& fishes = *_fishes;
    // The gauge counts finished steps: the third of four has index 2 and shows 0.5. Start has
    // ruled out a record without steps, so the divisor is not zero.
    if (QuestProgressJaugeView* gauge = _progressDisplay.get())
        gauge->SetFillValue(static_cast<float>(_currentStepId) / static_cast<float>(_data->Steps.size()));

    // No more answers than fish: the first ones are kept, the right one with them.
    const std::size_t count = std::min(_currentStep->Answers.size(), fishes.size());
    if (count < _currentStep->Answers.size())
        Log::Warning("Decoding level {} step {}: {} answers for {} fish, the last ones are left out",
                     _data->AssetName(), _currentStepId, _currentStep->Answers.size(), fishes.size());
    // places[i] is the fish that carries answer i. With three answers and four fish, a shuffle to
    // {2, 0, 1} puts the right answer on fish 2, while fish 3 is not dealt and is hidden further
    // down.
    std::vector<std::size_t> places(count);
    std::iota(places.begin(), places.end(), std::size_t{0});
    places = Random::Shuffled(std::move(places));

    // Colours without repeat: each fish draws among the colours still free (all again if there are
    // more fish than colours).
    std::vector<std::size_t> freeColours;
    for (std::size_t i = 0; i < count; ++i) {
        DecodageAnswer& fish = fishes.fish(places[i]);
        if (freeColours.empty()) {
            freeColours.resize(fish.m_fishSprites.size());
            std::iota(freeColours.begin(), freeColours.end(), std::size_t{0});
        }
        // A fish without pictures leaves the list empty and keeps the colour index it had.
        if (!freeColours.empty()) {
            const auto pick =
                static_cast<std::size_t>(Random::Range(0, static_cast<int>(freeColours.size())));
            fish.SetColour(freeColours[pick]);
            freeColours.erase(freeColours.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // The same fish serve step after step, so the half fade left by a wrong tap has to be
        // undone here.
        fish.SetOpacity(1);
        // The shuffle moves the fish and not the answers, so index 0 still marks the right one.
        fish.IsCorrect = i == 0;
        fish.SetWord(_currentStep->Answers[i]);
        if (WorldButton* button = fish._button.get()) {
            // The handler holds Refs and tests both when tapped, so it does nothing once the
            // manager or the fish is gone. Assigning it again at each step replaces the former
            // one.
            Ref<DecodageGameManager> self(*this);
            Ref<DecodageAnswer> tapped(fish);
            button->onClick = [self, tapped] {
                if (self && tapped) self->OnAnswer(*tapped);
            };
        }
        fish.gameObject().SetActive(true);
    }
    for (std::size_t f = count; f < fishes.size(); ++f)
        fishes.fish(f).gameObject().SetActive(false);

    // A step without a recording clears the former sound, so that PlayStepSound stays silent
    // instead of repeating the last step's.
    _stepSound = _currentStep->Sound.empty() ? nullptr : Resources::Load<AudioClip>(_currentStep->Sound);
    PlayStepSound();
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) {
        Ref<DecodageGameManager> self(*this);
        mascot->SetClickAction([self] {
            if (self) self->PlayStepSound();
        });
    }
}

void DecodageGameManager::PlayStepSound() {
    AudioSource* source = _instructionSound.get();
    if (!source || !_stepSound) return;
    source->SetClip(_stepSound);
    source->Play();
}

void DecodageGameManager::OnAnswer(DecodageAnswer& answer) {
    if (!_canPress || _ended) return;
    // Closed before the fade starts: a second tap on the fish would otherwise schedule a second
    // NextStep and skip a step.
    _canPress = false;
    PlayerAvatar* mascot = PlayerAvatar::Current();
    if (answer.IsCorrect) {
        answer.Eat();
        if (mascot) mascot->PlayWinAnimation();
        // The last step's fish fills the gauge while it is eaten: full when the level ends.
        if (_currentStepId + 1 == _data->Steps.size())
            if (QuestProgressJaugeView* gauge = _progressDisplay.get()) gauge->SetFillValue(1);
        Ref<DecodageGameManager> self(*this);
        // The wait is as long as the fade, so the next word is not dealt to a fish halfway through
        // being eaten. _canPress stays false until NextStep opens it.
        Invoke(DecodageAnswer::FADE_OUT_DURATION, [self] {
            if (self) self->NextStep();
        });
        return;
    }
    for (std::size_t f = 0; f < _fishes->size(); ++f) {
        DecodageAnswer& fish = _fishes->fish(f);
        // A hidden fish can still have IsCorrect set from an earlier step with more answers, hence
        // the test that it is active.
        if (fish.IsCorrect && fish.gameObject().activeSelf())
            if (SquashBump* bump = fish._squashBump.get()) bump->StartBumpLoop(5, 0.2f);
    }
    answer.SetOpacity(0.5f);
    _canPress = true;
    if (mascot) mascot->PlayLoseAnimation();
    if (LevelSession* session = LevelSession::Instance())
        session->CreateMistake(_currentStepId, answer.word() + "!=" + _currentStep->Answers.front());
}

void DecodageGameManager::NextStep() {
    ++_currentStepId;
    _canPress = true;
    // With five steps the index goes from 4 to 5 here and the session ends before SetUpStep could
    // read past the last step.
    if (_currentStepId >= _data->Steps.size()) {
        _ended = true;
        MiniGameBehaviour::EndSession(false, -1);
        return;
    }
    _fishes->PlayFadeIn();
    SetUpStep();
}

} // namespace Quillane
