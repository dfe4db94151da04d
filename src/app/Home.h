#pragma once

#include "app/HomeFirstPage.h"
#include "app/HomePage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>

namespace Quillane {

// The page host of "Home": one page at a time, the first chosen from the account's state.
class Home : public Component {
public:
    static constexpr std::size_t PageCount = 7;
    // In EHomePage order: welcome, sign-in, resend validation, forgot password, profile editing,
    // profile selection, create account. Set by the scene.
    std::array<Ref<HomePage>, PageCount> pages;

    // Activates that page and deactivates every other.
    void ShowPage(EHomePage page);
    EHomePage currentPage() const { return _current; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    EHomePage _current = EHomePage::Welcome;
};

} // namespace Quillane
