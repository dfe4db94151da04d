#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

class Animator;
class AudioClip;

// The hub's tiredness clock: after minutesBeforeFatigue of play the street turns to night, the
// player avatar's animator gets "tired" and the avatar sighs once on its own voice.
class FatigueManager : public Component {
public:
    static constexpr const char* TiredParameter = "tired";

    std::vector<Ref<GameObject>> nightElements;
    Ref<GameObject> background;
    std::vector<std::shared_ptr<const AudioClip>> m_tiredSounds;
    float minutesBeforeFatigue = 30;

    bool IsTired() const;
    // Seconds since the application started at which the clock last restarted (process-wide).
    static inline double _startTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Check(bool tired);

    std::optional<std::uint32_t> _lastProfile;
    Ref<Animator> _anim; // the player avatar's, taken at start
    bool _previousStateWasTired = false;
};

} // namespace Quillane
