#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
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

    bool IsTired() const;
    // Seconds since the application started at which the clock last restarted (process-wide).
    static inline double _startTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Check(bool tired);

    std::optional<std::uint32_t> _lastProfile;
    bool _previousStateWasTired = false;
};

} // namespace Quillane
