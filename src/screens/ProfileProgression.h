#pragma once

#include "backend/JsonWebRequest.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "wire/DashboardBodies.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

class AlertBox;
class Button;
class Profile;
class ProfileProgressionPage;

// The parents' dashboard ("ProfileProgression"): every child of the account from one backend answer,
// one child shown at a time on one of the pages. Registered while it exists.
class ProfileProgression : public SceneSingleton<ProfileProgression> {
public:
    static constexpr const char* CONNECTION_ERROR =
        "Impossible de se connecter au serveur.\r\nVeuillez vérifier votre connexion internet";

    ProfileProgression() : SceneSingleton({false}) {}
    static ProfileProgression* Singleton() { return Instance(); }
    // The scene the dashboard returns to (the hub, or the page it was opened from).
    static inline std::string returnScene = "Skate";

    // The account's child at _currentProfileId, or null.
    std::shared_ptr<Profile> CurrentProfile() const;
    // That child's record in the answer, or none (not loaded, or the backend does not know it).
    std::optional<QuillaneAPI::APIProfile> CurrentProfileProgress() const;
    // Shows child v, wrapped into the account's children (-1 is the last one).
    void SetCurrentProfileId(std::int32_t v);
    void LoadProgress();
    // Shows one page (or none: every page and the footer hidden) and refreshes it.
    void SetPage(ProfileProgressionPage* page);
    // On the first page: back; elsewhere: the first page.
    void HomeClickHandler();
    void Close() { LoadHub(); }
    void LoadHub();

    std::int32_t currentProfileId() const { return _currentProfileId; }
    ProfileProgressionPage* page() const { return _page.get(); }
    const std::vector<QuillaneAPI::APIProfile>& profiles() const { return _profiles; }

    std::vector<Ref<ProfileProgressionPage>> m_pages;
    // The footer's tab of each page, in the pages' order: the shown page's stands out.
    std::vector<Ref<Button>> m_tabs;
    Color tabColor = Color::White;
    Color shownTabColor = Color::White;
    Ref<GameObject> m_footer;
    Ref<GameObject> m_loading;
    Ref<AlertBox> m_error;
    Event<> CurrentProfileChanged;

protected:
    void AwakeInstance() override;
    void Start() override { LoadProgress(); }

private:
    using ProgressRequest = JsonWebRequest<QuillaneAPI::AccountProfilesProgressGetBody,
                                           QuillaneAPI::AccountProfilesProgressResultBody>;
    void OnRequestCompletedEventHandler(ProgressRequest& request);

    ProgressRequest::Pointer _request;
    std::vector<QuillaneAPI::APIProfile> _profiles;
    std::int32_t _currentProfileId = 0;
    Ref<ProfileProgressionPage> _page;
};

} // namespace Quillane
