#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillane {

class AudioClip;

// The mascot's spoken instruction for the scene it stands in, chosen by the scene name's first three
// letters: GameSounds/Avatar/<folder>consigne<suffix>.
class AvatarConsigne : public Component {
public:
    enum class Action { None, ClickToRepeat, PlayAtOnce };
    struct Choice {
        std::string folder; // with the "GameSounds/Avatar/" prefix; empty when nothing is loaded
        std::string suffix;
        Action action = Action::None;
        std::string ClipPath() const { return folder.empty() ? std::string() : folder + "consigne" + suffix; }
    };
    static Choice ChoiceFor(std::string_view sceneName);

    // Restarts the instruction on the mascot's audio source.
    void PlayConsigne();
    const std::shared_ptr<const AudioClip>& consigne() const { return _consigne; }
    const Choice& choice() const { return _choice; }

protected:
    void Start() override;

private:
    Choice _choice;
    std::shared_ptr<const AudioClip> _consigne;
};

} // namespace Quillane
