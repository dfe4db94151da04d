#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quillane {

// What the level progression reads from and writes to the account and its current profile; the
// default provider reads the backend client's account (AccountProgression).
class IProgressionAccount {
public:
    virtual ~IProgressionAccount() = default;
    virtual bool IsGuest() const = 0;
    virtual bool HasCurrentProfile() const = 0;
    // The current profile's backend id; nothing when none is current.
    virtual std::optional<std::uint32_t> CurrentProfileId() const = 0;
    // The current profile's name; empty when none is current.
    virtual std::string CurrentProfileName() const { return {}; }
    // The current profile's read-alone statistics.
    virtual int ReadAloneSessions() const = 0;
    virtual double ReadAloneLastSessionDiff() const = 0; // seconds since the last one
    virtual void AddReadAloneSession() = 0;
    // Guest mode: the index of the next guest level and whether the guest part is done.
    virtual int GuestProgress() const = 0;
    virtual bool IsGuestPartFinished() const = 0;
    virtual void AdvanceGuestProgress() = 0;
};

class ProgressionAccount {
public:
    static IProgressionAccount& Get();
    // nullptr restores the default provider.
    static void SetProvider(std::shared_ptr<IProgressionAccount> provider);
    // Whether reading alone opens on its tutorial: no profile, fewer than 3 sessions, or none for
    // more than 30 days.
    static bool NeedsReadAloneTutorial();
};

} // namespace Quillane
