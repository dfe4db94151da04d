/*
 * Keeps the menu's open state in the animator's bool when there is one, otherwise in whether the
 * panel is active, so SetOpen and IsOpen must pick the same source. ActivateMenu refuses to act
 * while OpenIsEnabled is false, whereas Close works regardless. Update waits for a reward
 * presentation to appear, after which its events close, lock and unlock the menu.
 */
#include "menus/OverlayMenu.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/BackendAccountState.h"
#include "menus/OverlayMenuContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsManagerStateChanger.h"
#include "rewards/RewardsManagerStates.h"
#include "screens/ParentalGate.h"
#include "screens/ParentalGatePanel.h"

#include <string>

namespace Quillane {

void OverlayMenu::AwakeInstance() {
    if (menu) menu->SetActive(false);
    if (logoutGuestMode) logoutGuestMode->SetActive(false);
}

void OverlayMenu::Update() {
    // The presentation may appear after this menu does, so it is looked for each frame until
    // found; the flag keeps the handlers from being subscribed twice.
    if (!hasRewardListeners && RewardViewManager::Current()) ListenToRewards();
}

void OverlayMenu::OnDestroy() {
    if (_rewards) _rewards->OnStateChangeStarted.Unsubscribe(_rewardStarted);
    if (_rewardStates) _rewardStates->OnStateChangeCompleted.Unsubscribe(_rewardCompleted);
}

// The first frame a reward presentation exists: closed and locked while it changes state.
void OverlayMenu::ListenToRewards() {
    hasRewardListeners = true;
    RewardViewManager& rewards = *RewardViewManager::Current();
    _rewards = rewards;
    Ref<OverlayMenu> self(*this);
    _rewardStarted = rewards.OnStateChangeStarted.Subscribe([self](ERewardDisplayState) {
        if (!self) return;
        self->Close();
        self->OpenIsEnabled = false;
    });
    RewardsManagerStates* states = rewards.stateChanger ? rewards.stateChanger->states.get() : nullptr;
    if (!states) return;
    _rewardStates = *states;
    _rewardCompleted = states->OnStateChangeCompleted.Subscribe([self](ERewardDisplayState) {
        if (self) self->OpenIsEnabled = true;
    });
}

bool OverlayMenu::IsOpen() const {
    // The bool changes as soon as SetOpen runs, so this is already false while the closing motion
    // still plays.
    if (animator) return animator->GetBool(OpenParameter);
    return menu && menu->activeSelf();
}

bool OverlayMenu::IsShown() const {
    return shown && shown->activeSelf();
}

void OverlayMenu::SetOpen(bool open) {
    // The panel is there from the first frame of the opening; the closing's end puts it away.
    if (open && menu) menu->SetActive(true);
    if (open && content) content->Refresh();
    if (animator)
        animator->SetBool(OpenParameter, open);
    else if (!open && menu)
        menu->SetActive(false);
}

void OverlayMenu::ActivateMenu() {
    if (!OpenIsEnabled) return;
    if (IsOpen()) {
        Close();
        return;
    }
    Analytics::Instance().TrackEvent("overlayMenu.open.click");
    SetOpen(true);
}

void OverlayMenu::Close() {
    SetOpen(false);
    // The confirmation has its own active flag; left on, it would be showing again at the next
    // opening.
    if (logoutGuestMode) logoutGuestMode->SetActive(false);
}

void OverlayMenu::Show() {
    if (IsOpen()) Close();
    if (shown) shown->SetActive(true);
}

void OverlayMenu::Hide() {
    if (shown) shown->SetActive(false);
}

void OverlayMenu::ShowCloseButton() {
    if (closeBtn) closeBtn->SetActive(true);
}

void OverlayMenu::HideCloseButton() {
    if (closeBtn) closeBtn->SetActive(false);
}

void OverlayMenu::ConfirmLogout() {
    if (logoutGuestMode) logoutGuestMode->SetActive(false);
    Close();
    Account::Singleton().SetCurrentProfile(nullptr, false);
}

// The request is set before the load so that it is already there when the new scene reads it.
void OverlayMenu::GoToLogin() {
    // "Home" reads the request through the account state and clears it once used.
    BackendAccountState::BackToLogin = true;
    Close();
    SceneManager::LoadScene(SceneLabel::Home);
}

void OverlayMenu::OpenURL(std::string_view address) {
    // The gate is asked for at each call, with the scene active at that moment, because this menu
    // outlives scene loads.
    ParentalGate& gate = FindOrBuildParentalGate(SceneManager::GetActiveScene());
    gate.OpenAndGoToURL(LinkGateLine, address);
}

} // namespace Quillane
