#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

class AudioClip;
class AudioSource;

// The hub's tiredness clock: after minutesBeforeFatigue of play the street turns to night and the
// avatar yawns once.
class FatigueManager : public Component {
public:
    std::vector<Ref<GameObject>> nightElements;
    Ref<GameObject> background;
    std::vector<std::shared_ptr<const AudioClip>> m_tiredSounds;
    float minutesBeforeFatigue = 30;
    Ref<AudioSource> avatarAudio;
    // Sets the avatar animator's "tired" parameter.
    std::function<void(bool)> setTired;
    // The current profile's id, nothing when none is current.
    static inline std::function<std::optional<int>()> currentProfile = [] { return std::nullopt; };

    bool IsTired() const;
    // Seconds since the application started at which the clock last restarted (process-wide).
    static inline double _startTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Check(bool tired);

    std::optional<int> _lastProfile;
    bool _previousStateWasTired = false;
};

} // namespace Quillane
