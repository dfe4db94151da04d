#pragma once

#include "app/AvatarsList.h"
#include "platform/core/Ref.h"
#include "screens/AccountPage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

class GameObject;
class Profile;
class SelectProfileItem;

// "Qui joue ?": the account's children in slots, page by page; choosing one loads its statistics and
// inventory and enters the hub. A new profile (behind the parental gate) and log-out are here too.
class SelectProfile : public AccountPage {
public:
    static constexpr const char* NEW_PROFILE_GATE_LINE = "Pour créer un profil,";
    static constexpr const char* PROGRESS_GATE_LINE = "Pour accéder au suivi parental";

    std::vector<Ref<SelectProfileItem>> slots; // SelectProfileMenuSafeArea
    Ref<GameObject> newProfileButton;
    Ref<GameObject> logoutButton;
    Ref<GameObject> progressButton;
    Ref<GameObject> errorObject;
    Ref<GameObject> loadingObject;
    Ref<GameObject> previousPageButton;
    Ref<GameObject> nextPageButton;
    std::shared_ptr<AvatarsList> avatars;
    float slotSpacing = 230; // between the centres of two slots; the shown ones are centred

    static int PageCount(int profiles, int slotsPerPage);

    void ShowProfilesPage(int page);
    void PreviousPage();
    void NextPage();
    void Choose(const std::shared_ptr<Profile>& profile);
    void ChooseSlot(int slot);
    void NewProfile();
    // The parents' dashboard behind the gate; it comes back to this page.
    void OpenProgress();
    void Logout();

    int currentProfilesPage() const { return m_currentProfilesPage; }
    bool isLoading() const { return _isLoading; }
    const std::shared_ptr<Profile>& selectedProfile() const { return _selectedProfile; }

protected:
    void OnEnable() override;

private:
    // Runs `passed` once the parental gate opened with `line` is passed.
    void BehindTheGate(const char* line, std::function<void(SelectProfile&)> passed);
    void CentreShownSlots();
    void OnAdditionalData(const std::shared_ptr<Profile>& profile, bool success);

    std::shared_ptr<Profile> _selectedProfile;
    bool _isLoading = false;
    int m_currentProfilesPage = 0;
    std::optional<float> _logoutX;
};

} // namespace Quillane
