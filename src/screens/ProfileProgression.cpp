/*
 * Loads the progress of all the account's children in one request and switches between pages and
 * children without asking again. Start calls LoadProgress, which hides the pages until the answer
 * comes; the completion handler then stores the records and shows the first page, or displays an
 * alert that leads back to returnScene. Pages read the current child through
 * CurrentProfileProgress, so the index and the records must be set before a page's UpdateDisplay
 * runs.
 */
#include "screens/ProfileProgression.h"

#include "alerts/AlertBox.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "screens/ProfileProgressionPage.h"

#include <algorithm>

namespace Quillane {

void ProfileProgression::AwakeInstance() {
    const Account& account = Account::Singleton();
    // A negative index is raised to 0, because CurrentProfile casts it to an unsigned type.
    _currentProfileId = std::max(0, account.GetProfileId(account.CurrentProfile()));
}

std::shared_ptr<Profile> ProfileProgression::CurrentProfile() const {
    return Account::Singleton().GetProfile(static_cast<std::size_t>(_currentProfileId));
}

// _currentProfileId is a position in the account, while the answer's records carry profile IDs, so
// the match goes through the profile. The result is a copy.
std::optional<QuillaneAPI::APIProfile> ProfileProgression::CurrentProfileProgress() const {
    const std::shared_ptr<Profile> profile = CurrentProfile();
    if (!profile) return std::nullopt;
    for (const QuillaneAPI::APIProfile& progress : _profiles)
        if (progress.id == static_cast<std::int32_t>(profile->ID)) return progress;
    return std::nullopt;
}

void ProfileProgression::SetCurrentProfileId(std::int32_t v) {
    Log::Debug("SetCurrentProfileId");
    if (v == _currentProfileId) return;
    const auto count = static_cast<std::int32_t>(Account::Singleton().ProfilesCount());
    // The remainder of a negative number is negative in C++, hence the added count: with 3
    // children, -1 gives -1, then 2, then 2; and 3 gives 0.
    _currentProfileId = count > 0 ? ((v % count) + count) % count : 0;
    CurrentProfileChanged.Invoke();
    if (ProfileProgressionPage* shown = _page.get()) shown->UpdateDisplay();
}

void ProfileProgression::LoadProgress() {
    SetPage(nullptr);
    if (GameObject* loading = m_loading.get()) loading->SetActive(true);
    if (AlertBox* error = m_error.get()) error->gameObject().SetActive(false);
    _request = WebAPI::Instance().GetAccountsProfilesProgress(Account::Singleton().ID);
    // The callback holds a Ref and checks it, since the dashboard may be gone when the answer
    // arrives.
    _request->SubscribeOnce([self = Ref<ProfileProgression>(*this)](ProgressRequest& request) {
        if (ProfileProgression* dashboard = self.get()) dashboard->OnRequestCompletedEventHandler(request);
    });
}

void ProfileProgression::OnRequestCompletedEventHandler(ProgressRequest& request) {
    Log::Debug("OnRequestCompletedEventHandler");
    _request.reset();
    if (GameObject* loading = m_loading.get()) loading->SetActive(false);
    if (request.GetIsNetworkError() || request.GetIsHttpError()) {
        if (AlertBox* error = m_error.get()) {
            error->Closed.Subscribe([self = Ref<ProfileProgression>(*this)] {
                if (ProfileProgression* dashboard = self.get()) dashboard->LoadHub();
            });
            error->Display(CONNECTION_ERROR, EMessageType::Error, "Fermer");
        }
        return;
    }
    // Stored before SetPage, whose UpdateDisplay reads these records.
    _profiles = request.ResultOrDefault().profiles;
    SetPage(m_pages.empty() ? nullptr : m_pages.front().get());
}

void ProfileProgression::SetPage(ProfileProgressionPage* page) {
    Log::Debug("SetProfileProgressionPage");
    _page = page ? Ref<ProfileProgressionPage>(*page) : Ref<ProfileProgressionPage>();
    if (GameObject* footer = m_footer.get()) footer->SetActive(page != nullptr);
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        ProfileProgressionPage* each = m_pages[i].get();
        if (each) each->gameObject().SetActive(each == page);
        // There may be fewer tabs than pages. The test on each keeps a null entry from counting as
        // shown when page is null too.
        if (Button* tab = i < m_tabs.size() ? m_tabs[i].get() : nullptr)
            ShellUi::SetButtonColor(*tab, each && each == page ? shownTabColor : tabColor);
    }
    // Refreshed after _page and the active states are set.
    if (page) page->UpdateDisplay();
}

void ProfileProgression::HomeClickHandler() {
    if (!m_pages.empty() && _page.get() == m_pages.front().get())
        LoadHub();
    else if (!m_pages.empty())
        SetPage(m_pages.front().get());
}

void ProfileProgression::LoadHub() {
    // returnScene is static, so a caller can set it before the dashboard exists.
    SceneManager::LoadScene(returnScene);
}

} // namespace Quillane
