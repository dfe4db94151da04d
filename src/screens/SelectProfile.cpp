/*
 * Lets a player pick a child's profile and loads that child's data before the profile becomes the
 * account's current one. OnEnable resets the page, shows the first group of slots and may choose a
 * profile by itself. A tap and the automatic choice both end in Choose, which sets the loading
 * flag and calls the backend; OnAdditionalData then either reports the failure or sets the current
 * profile. Creating a profile and opening the progress dashboard wait for the parental gate
 * instead, through BehindTheGate.
 */
#include "screens/SelectProfile.h"

#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Task.h"
#include "platform/gui/RectTransform.h"
#include "screens/IScreensBackend.h"
#include "screens/ParentalGate.h"
#include "screens/ProfileProgression.h"
#include "screens/SelectProfileItem.h"

namespace Quillane {

int SelectProfile::PageCount(int profiles, int slotsPerPage) {
    if (slotsPerPage <= 0) return 0;
    // Integer division rounded up: 7 profiles in 3 slots give 9 / 3 = 3 pages, and 0 profiles give
    // 0.
    return (profiles + slotsPerPage - 1) / slotsPerPage;
}

void SelectProfile::OnEnable() {
    _isLoading = false;
    if (errorObject) errorObject->SetActive(false);
    if (loadingObject) loadingObject->SetActive(false);
    Account& account = Account::Singleton();
    if (account.ProfilesCount() == 0) {
        ShowPage(EHomePage::ProfileEdition);
        return;
    }
    ShowProfilesPage(0);
    // Runs after the slots are filled, so a failed load leaves the children on screen to choose
    // from.
    if (account.AutoLoginProfile()) {
        const auto id = account.AutoLoginProfileId();
        // Only a profile of this account's sign-in answer is ever chosen.
        for (const auto& profile : account.profiles)
            if (profile && static_cast<std::int64_t>(profile->ID) == id) {
                Choose(profile);
                break;
            }
    }
}

void SelectProfile::ShowProfilesPage(int page) {
    const Account& account = Account::Singleton();
    const int slotCount = static_cast<int>(slots.size());
    const int profiles = static_cast<int>(account.ProfilesCount());
    const int pages = PageCount(profiles, slotCount);
    // Wraps in both directions. With 3 pages, page 3 becomes 0 and page -1 becomes 2; the added
    // `pages` is needed because % keeps the negative sign.
    m_currentProfilesPage = pages > 0 ? ((page % pages) + pages) % pages : 0;
    for (int i = 0; i < slotCount; ++i)
        if (auto* slot = slots[static_cast<std::size_t>(i)].get())
            slot->Show(account.GetProfile(static_cast<std::size_t>(m_currentProfilesPage * slotCount + i)),
                       avatars.get());
    // Must follow the loop above, since it places only the slots that Show left active.
    CentreShownSlots();
    if (previousPageButton) previousPageButton->SetActive(m_currentProfilesPage > 0);
    if (nextPageButton) nextPageButton->SetActive(m_currentProfilesPage < pages - 1);
    if (newProfileButton) newProfileButton->SetActive(profiles < slotCount);
    if (progressButton) progressButton->SetActive(profiles > 0);
    // Alone, the log-out button stands in the middle.
    if (auto* logout = logoutButton ? dynamic_cast<RectTransform*>(&logoutButton->transform()) : nullptr) {
        // Remembers the laid-out x once, before the first move; read later, it could already be
        // the centred 0.
        if (!_logoutX) _logoutX = logout->anchoredPosition().x;
        logout->SetAnchoredPosition({profiles < slotCount ? *_logoutX : 0, logout->anchoredPosition().y});
    }
}

void SelectProfile::CentreShownSlots() {
    std::vector<RectTransform*> shown;
    for (const auto& slot : slots)
        if (slot && slot->gameObject().activeSelf())
            if (auto* rect = dynamic_cast<RectTransform*>(&slot->transform())) shown.push_back(rect);
    // The middle index, which falls between two slots when their count is even. At a spacing of
    // 230, three slots stand at -230, 0 and 230, and two at -115 and 115.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPosition(
            {(static_cast<float>(i) - middle) * slotSpacing, shown[i]->anchoredPosition().y});
}

void SelectProfile::PreviousPage() {
    ShowProfilesPage(m_currentProfilesPage - 1);
}

void SelectProfile::NextPage() {
    ShowProfilesPage(m_currentProfilesPage + 1);
}

void SelectProfile::ChooseSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) return;
    Choose(slots[static_cast<std::size_t>(slot)]->profile());
}

void SelectProfile::Choose(const std::shared_ptr<Profile>& profile) {
    if (_isLoading || !profile) return;
    // Stays set after a success, so further taps are ignored while the profile is being entered; a
    // failure or the next OnEnable clears it.
    _isLoading = true;
    _selectedProfile = profile;
    if (errorObject) errorObject->SetActive(false);
    if (loadingObject) loadingObject->SetActive(true);
    // The callback holds the profile so that it lives until the answer, but only a Ref to the
    // page, which may be gone by then.
    Backend().LoadAdditionalData(*profile, [page = Ref<SelectProfile>(*this), profile](bool success) {
        if (page) page->OnAdditionalData(profile, success);
    });
}

void SelectProfile::OnAdditionalData(const std::shared_ptr<Profile>& profile, bool success) {
    if (loadingObject) loadingObject->SetActive(false);
    if (!success) {
        _isLoading = false;
        if (errorObject) errorObject->SetActive(true);
        return;
    }
    // At the end of the frame: the answer's other listeners have run before the hub loads.
    StartTask([profile]() -> Task {
        co_await WaitEndOfFrame{};
        Account::Singleton().SetCurrentProfile(profile, false);
    });
}

void SelectProfile::BehindTheGate(const char* line, std::function<void(SelectProfile&)> passed) {
    ParentalGate* gate = ParentalGate::Singleton();
    // Without a gate the action is dropped, not run unguarded.
    if (!gate) return;
    // The handler needs its own subscription id, which exists only once Subscribe has returned;
    // the shared pointer lets it read the value filled in afterwards.
    auto token = std::make_shared<Subscription>(0);
    *token = gate->Closed.Subscribe([page = Ref<SelectProfile>(*this), gate = Ref<ParentalGate>(*gate), token,
                                     passed = std::move(passed)](bool success) {
        // Unsubscribes whatever the result, so a refused attempt does not run its action when the
        // gate is passed later for something else.
        if (gate) gate->Closed.Unsubscribe(*token);
        if (page && success) passed(*page);
    });
    // Opened only after subscribing, so that the result cannot be missed.
    gate->Open(line);
}

void SelectProfile::NewProfile() {
    BehindTheGate(NEW_PROFILE_GATE_LINE,
                  [](SelectProfile& page) { page.ShowPage(EHomePage::ProfileEdition); });
}

void SelectProfile::OpenProgress() {
    BehindTheGate(PROGRESS_GATE_LINE, [](SelectProfile&) {
        // A static member, so the value outlives this page when the scene changes.
        ProfileProgression::returnScene = std::string(SceneLabel::Home);
        SceneManager::LoadScene(SceneLabel::ProfileProgression);
    });
}

void SelectProfile::Logout() {
    Account::Singleton().LogOut();
}

} // namespace Quillane
