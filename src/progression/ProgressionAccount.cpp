/*
 * Keeps the one account provider the progression code reads through, and works out from it whether
 * reading alone needs its tutorial. Get and SetProvider share a static created on first use, so a
 * replacement serves every later Get.
 */
#include "progression/ProgressionAccount.h"

#include "progression/AccountProgression.h"

namespace Quillane {

namespace {

std::shared_ptr<IProgressionAccount>& Provider() {
    static std::shared_ptr<IProgressionAccount> provider = std::make_shared<AccountProgression>();
    return provider;
}

} // namespace

IProgressionAccount& ProgressionAccount::Get() {
    return *Provider();
}

void ProgressionAccount::SetProvider(std::shared_ptr<IProgressionAccount> provider) {
    // The old provider may be destroyed here, so a reference obtained from Get must not be kept
    // across this call.
    Provider() = provider ? std::move(provider) : std::make_shared<AccountProgression>();
}

bool ProgressionAccount::NeedsReadAloneTutorial() {
    constexpr double ThirtyDays = 2592000;
    const IProgressionAccount& account = Get();
    // The profile is tested first, so its statistics are read only when there is one. With 3
    // sessions, exactly 2592000 seconds (30 x 86400) does not bring the tutorial back; anything
    // longer does.
    return !account.HasCurrentProfile() || account.ReadAloneSessions() < 3 ||
           account.ReadAloneLastSessionDiff() > ThirtyDays;
}

} // namespace Quillane
