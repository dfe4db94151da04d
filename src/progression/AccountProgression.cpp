/*
 * Answers the progression's questions from the Account singleton and its current profile. Nothing
 * is kept here, so each call sees the profile that is current at that moment.
 */
#include "progression/AccountProgression.h"

#include "backend/Account.h"
#include "backend/Profile.h"

namespace Quillane {

bool AccountProgression::IsGuest() const {
    return Account::Singleton().GuestMode;
}

bool AccountProgression::HasCurrentProfile() const {
    return Account::Singleton().CurrentProfile() != nullptr;
}

std::optional<std::uint32_t> AccountProgression::CurrentProfileId() const {
    // No profile gives nullopt, which stays distinct from a profile whose ID is 0.
    const auto& profile = Account::Singleton().CurrentProfile();
    return profile ? std::optional(profile->ID) : std::nullopt;
}

std::string AccountProgression::CurrentProfileName() const {
    const auto& profile = Account::Singleton().CurrentProfile();
    return profile ? profile->Name : std::string();
}

int AccountProgression::ReadAloneSessions() const {
    const auto& profile = Account::Singleton().CurrentProfile();
    return profile ? profile->ReadAloneSessions : 0;
}

double AccountProgression::ReadAloneLastSessionDiff() const {
    // Without a profile this is 0, as it can be with one; HasCurrentProfile tells the two apart.
    const auto& profile = Account::Singleton().CurrentProfile();
    return profile ? profile->ReadAloneLastSessionDiff : 0;
}

void AccountProgression::AddReadAloneSession() {
    // Counts on the profile object itself and asks for no save here; without a profile the session
    // is not counted.
    if (const auto& profile = Account::Singleton().CurrentProfile()) ++profile->ReadAloneSessions;
}

int AccountProgression::GuestProgress() const {
    return Account::Singleton().guestModeProgress;
}

bool AccountProgression::IsGuestPartFinished() const {
    return Account::Singleton().GuestModeCompleted();
}

void AccountProgression::AdvanceGuestProgress() {
    Account::Singleton().GuestModeStepCompleted();
}

} // namespace Quillane
