#pragma once

namespace Quillane {

class Profile;

// The profile whose avatar is shown, and saving its avatar on the backend.
class AvatarProfile {
public:
    // The current profile; nullptr without one.
    static Profile* Current();
    // Sends the worn pieces and the character (updateProfile) for a signed-in account; a guest keeps
    // them in memory only. The answer is not examined.
    static void Send(const Profile& profile);
};

} // namespace Quillane
