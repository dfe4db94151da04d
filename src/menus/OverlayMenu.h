#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

#include <string_view>

namespace Quillane {

class Animator;
class GameObject;
class OverlayMenuContent;
class RewardViewManager;
class RewardsManagerStates;

// The small menu kept on top of every scene, opened from its button: home, help, the activities, the
// credits and links, log-out. One for the process: the scene "OverlayMenu" is loaded on top of the
// first scene that asks for it and its first instance is kept across every load. While the reward
// presentation changes state the menu stays closed and cannot open.
class OverlayMenu : public SceneSingleton<OverlayMenu> {
public:
    static constexpr const char* OpenParameter = "open";
    static constexpr std::string_view LinkGateLine = "Pour accéder au lien";

    static OverlayMenu* Current() { return Instance(); }

    Ref<GameObject> closeBtn;        // the round button that opens and closes the menu
    Ref<GameObject> menu;            // the menu's panel
    Ref<GameObject> logoutGuestMode; // the guest's log-out confirmation
    Ref<GameObject> shown;           // what Show and Hide switch (the button and the menu)
    Ref<Animator> animator;          // its bool "open" moves the menu in and out
    Ref<OverlayMenuContent> content; // laid out for a guest or a family at each opening
    bool OpenIsEnabled = true;
    bool hasRewardListeners = false;

    // The open button: opens the menu, or closes it when open; nothing while opening is disabled.
    void ActivateMenu();
    void Close();
    void Show();
    void Hide();
    void ShowCloseButton();
    void HideCloseButton();
    bool IsOpen() const;
    bool IsShown() const;
    // Hides the guest's confirmation, closes the menu and lets go of the current child ("Home" loads).
    void ConfirmLogout();
    // Back to "Home" asking for the sign-in page (a guest's way to an account).
    void GoToLogin();
    // The address, once a parent passed the gate.
    void OpenURL(std::string_view address);

protected:
    void AwakeInstance() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenToRewards();
    void SetOpen(bool open);

    Ref<RewardViewManager> _rewards;
    Ref<RewardsManagerStates> _rewardStates;
    Subscription _rewardStarted = 0;
    Subscription _rewardCompleted = 0;
};

} // namespace Quillane
