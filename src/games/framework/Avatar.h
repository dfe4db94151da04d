#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillane {

class AudioClip;

// The simple form of the mascot's instruction: the scene kind chosen by the scene name's key gives the
// folder and suffix (without the "GameSounds/Avatar/" prefix). Memory, reading and letters scenes load
// their instruction into Audio; a transition plays its cheer at once.
class Avatar : public Component {
public:
    struct Choice {
        std::string clipPath; // empty: nothing is loaded
        std::string suffix;
        bool playAtOnce = false;
    };
    static Choice ChoiceFor(std::string_view sceneName);

    std::shared_ptr<const AudioClip> Audio;
    const std::string& suffix() const { return _suffix; }

protected:
    void Start() override;

private:
    std::string _suffix;
};

} // namespace Quillane
