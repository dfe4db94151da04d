#include "progression/ProgressionAccount.h"

namespace Quillane {

namespace {

class SignedOut final : public IProgressionAccount {
public:
    bool IsGuest() const override { return false; }
    bool HasCurrentProfile() const override { return false; }
    int ReadAloneSessions() const override { return 0; }
    double ReadAloneLastSessionDiff() const override { return 0; }
    void AddReadAloneSession() override {}
    int GuestProgress() const override { return 0; }
    bool IsGuestPartFinished() const override { return true; }
    void AdvanceGuestProgress() override {}
};

std::shared_ptr<IProgressionAccount>& Provider() {
    static std::shared_ptr<IProgressionAccount> provider = std::make_shared<SignedOut>();
    return provider;
}

} // namespace

IProgressionAccount& ProgressionAccount::Get() {
    return *Provider();
}

void ProgressionAccount::SetProvider(std::shared_ptr<IProgressionAccount> provider) {
    Provider() = provider ? std::move(provider) : std::make_shared<SignedOut>();
}

bool ProgressionAccount::NeedsReadAloneTutorial() {
    constexpr double ThirtyDays = 2592000;
    const IProgressionAccount& account = Get();
    return !account.HasCurrentProfile() || account.ReadAloneSessions() < 3 ||
           account.ReadAloneLastSessionDiff() > ThirtyDays;
}

} // namespace Quillane
