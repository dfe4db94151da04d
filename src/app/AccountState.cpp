/*
 * Keeps one account provider for the whole process, starting with NoAccount, so callers of Get
 * need no null check.
 */
#include "app/AccountState.h"

namespace Quillane {

namespace {

class NoAccount final : public IAccountState {
public:
    HomeAccountFlags HomeFlags() const override { return {}; }
    void ClearSignInRequest() override {}
    std::optional<int> CurrentProfileSkin() const override { return std::nullopt; }
};

std::shared_ptr<IAccountState>& Provider() {
    static std::shared_ptr<IAccountState> provider = std::make_shared<NoAccount>();
    return provider;
}

} // namespace

IAccountState& AccountState::Get() {
    return *Provider();
}

// Replacing the provider releases the old one, so a reference obtained from Get must not be kept
// across this call.
void AccountState::SetProvider(std::shared_ptr<IAccountState> provider) {
    Provider() = provider ? std::move(provider) : std::make_shared<NoAccount>();
}

} // namespace Quillane
