#pragma once

#include "progression/ProgressionAccount.h"

namespace Quillane {

// The progression's view of the backend client's account and current profile.
class AccountProgression final : public IProgressionAccount {
public:
    bool IsGuest() const override;
    bool HasCurrentProfile() const override;
    std::optional<std::uint32_t> CurrentProfileId() const override;
    std::string CurrentProfileName() const override;
    int ReadAloneSessions() const override;
    double ReadAloneLastSessionDiff() const override;
    void AddReadAloneSession() override;
    int GuestProgress() const override;
    bool IsGuestPartFinished() const override;
    void AdvanceGuestProgress() override;
};

} // namespace Quillane
