/*
 * Runs the hub visit: it reports the start and length to analytics, passes next-level errors to
 * the front canvas and carries out what the buttons ask. Feeding goes from HubEatButton to
 * EatRandomItem, which picks an item, then to Eat, which animates the avatar, takes the item from
 * the inventory and refreshes the feed button. FeedingChild decides whether an inventory is
 * involved at all. Hub::Start hands over the avatar and front canvas, so both are read at the time
 * of use and may be empty.
 */
#include "hub/HubBackCanvas.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "backend/Account.h"
#include "hub/HubAvatar.h"
#include "hub/HubFrontCanvas.h"
#include "hub/HubQuestButton.h"
#include "hub/HubRewardShower.h"
#include "hub/SkateHouse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

#include <sstream>

namespace Quillane {

HubBackCanvas* HubBackCanvas::Singleton() {
    // The search runs again as long as nothing is cached, and the result can still be null, so
    // callers must test it.
    if (!_singleton)
        if (HubBackCanvas* found = GameObject::FindObjectOfType<HubBackCanvas>()) _singleton = *found;
    return _singleton.get();
}

bool HubBackCanvas::QuestButtonShown() {
    const Account& account = Account::Singleton();
    return account.GuestMode || (account.HasSession && account.CurrentProfile());
}

void HubBackCanvas::Start() {
    currentProfile = Account::Singleton().CurrentProfile();
    Analytics::Instance().TrackScreenVisit(SceneLabel::Skate);
    Analytics::Instance().TrackEvent("hub.session.start");
    UpdateQuestButton();
    // The handler captures this, so OnDestroy has to unsubscribe it. It reads frontCanvas when an
    // error arrives, so the canvas may be assigned after this subscription.
    if (LevelSession* session = LevelSession::Instance())
        _nextLevelError = session->NextLevelError.Subscribe([this](const std::string& text) {
            if (HubFrontCanvas* front = frontCanvas.get()) front->ShowError(text);
        });
    if (HubRewardShower* shower = rewardShower.get()) shower->CheckReward();
}

void HubBackCanvas::UpdateQuestButton() {
    HubQuestButton* button = questButton.get();
    if (!button) return;
    if (QuestButtonShown())
        button->Show(Account::Singleton().GuestMode);
    else
        button->gameObject().SetActive(false);
}

void HubBackCanvas::Update() {
    timer += Time::deltaTime();
    // Night darkens every house and its stretch of street, the copies beside the street too.
    const HubAvatar* child = avatar.get();
    // With no avatar the street stays in daylight.
    const bool night = child && child->IsTired();
    for (SkateHouse* house : GameObject::FindObjectsOfType<SkateHouse>())
        house->SetNight(night);
}

void HubBackCanvas::OnDestroy() {
    if (LevelSession* session = LevelSession::Instance())
        session->NextLevelError.Unsubscribe(_nextLevelError);
    std::ostringstream duration;
    // The stream's default format keeps six significant digits: 1234.5678 seconds is sent as
    // "1234.57".
    duration << timer;
    Analytics::Instance().TrackEvent("hub.session.end", {{"duration", duration.str()}});
    // Clears the cache only if it points here, so destroying one canvas does not drop another that
    // is already cached.
    if (_singleton.get() == this) _singleton = {};
}

void HubBackCanvas::Play() {
    if (!Account::Singleton().GuestMode) {
        PlayQuest();
        return;
    }
    // Guests come straight here, so their tap records no quest event and starts no sequence.
    SceneLoader::LoadScene(SceneLabel::GamesIntroduction, false);
}

void HubBackCanvas::PlayQuest() {
    Analytics::Instance().TrackEvent(PLAY_QUEST_EVENT);
    if (LevelSequencer* sequencer = LevelSequencer::Instance())
        sequencer->StartSequence(LevelSequencer::DEFAULT_SEQUENCE_DURATION);
}

std::shared_ptr<Profile> HubBackCanvas::FeedingChild() {
    const Account& account = Account::Singleton();
    // Guest mode is tested first: a profile still set on the account is ignored and its inventory
    // left alone.
    return account.GuestMode ? nullptr : account.CurrentProfile();
}

void HubBackCanvas::EatRandomItem() {
    const std::shared_ptr<Profile> profile = FeedingChild();
    if (!profile) {
        Eat(EConsumableType::Apple);
        return;
    }
    const EConsumableType item =
        profile->Inventory().GetRandomAvailableItem([](int count) { return Random::Range(0, count); });
    // None means there was nothing to eat: no event is tracked, no animation plays and no count
    // changes.
    if (item != EConsumableType::None) Eat(item);
}

void HubBackCanvas::Eat(EConsumableType item) {
    Analytics::Instance().TrackEvent("hub.avatar.eat");
    if (HubAvatar* eater = avatar.get()) eater->Eat(item);
    // The item is taken before the button is refreshed. With one fruit left, the count drops to 0
    // and CheckEatButtonState then disables the button; in the reverse order it would stay enabled
    // on the old count.
    if (const std::shared_ptr<Profile> profile = FeedingChild())
        profile->Inventory().UpdateConsumable(item, -1);
    if (HubFrontCanvas* front = frontCanvas.get()) front->CheckEatButtonState();
}

void HubBackCanvas::Tickle() {
    Analytics::Instance().TrackEvent("hub.avatar.tickle");
    if (HubAvatar* avatarInHub = avatar.get()) avatarInHub->Tickle();
}

} // namespace Quillane
