/*
 * Hosts the pages of "Home" and keeps one active. Awake gives the pages their host and asks for
 * the microphone; each OnEnable chooses the first page again from the account's flags.
 */
#include "app/Home.h"

#include "app/AccountState.h"
#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "platform/core/Installed.h"
#include "platform/io/IMicrophonePermission.h"

namespace Quillane {

void Home::Awake() {
    for (const auto& page : pages)
        if (page) page->Init(*this);
    // Reading alone needs the microphone; asking here keeps the question away from the activity.
    IMicrophonePermission* microphone = Installed<IMicrophonePermission>::Get();
    // A missing microphone service is reported as declined, like a refusal.
    Analytics::Instance().TrackEvent(microphone && microphone->Request()
                                         ? "microphoneAuthorization.accepted"
                                         : "microphoneAuthorization.declined");
}

void Home::OnEnable() {
    Analytics::Instance().TrackScreenVisit(SceneLabel::Home);
    IAccountState& account = AccountState::Get();
    const HomeFirstPageChoice choice = ChooseHomeFirstPage(account.HomeFlags());
    // The request is cleared once honoured, so it does not force the sign-in page again on the
    // next enabling.
    if (choice.clearSignInRequest) account.ClearSignInRequest();
    ShowPage(choice.page);
}

void Home::ShowPage(EHomePage page) {
    _current = page;
    // The enum value is the index into `pages`; empty slots are skipped.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->gameObject().SetActive(i == static_cast<std::size_t>(page));
}

} // namespace Quillane
