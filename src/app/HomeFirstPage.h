#pragma once

namespace Quillane {

// The pages of "Home", in the order its page host lists them.
enum class EHomePage {
    Welcome,
    SignIn,
    ResendValidation,
    ForgotPassword,
    ProfileEdition,
    ProfileSelection,
    CreateAccount
};

// What the first-page rule reads from the account.
struct HomeAccountFlags {
    bool guestMode = false;
    bool signInRequested = false; // the overlay menu asked to go back to sign-in
    bool hasSession = false;
    bool guestPartFinished = false;
};

struct HomeFirstPageChoice {
    EHomePage page = EHomePage::Welcome;
    bool clearSignInRequest = false; // the overlay's request is consumed by this choice
};

// The page "Home" opens on, from the account's state.
HomeFirstPageChoice ChooseHomeFirstPage(const HomeAccountFlags& flags);

} // namespace Quillane
