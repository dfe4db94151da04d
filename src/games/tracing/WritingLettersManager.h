#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GameObject;
class WritingLettersCharacter;
class WritingLettersTools;

// Starts the letter of the level and opens or closes the tools panel (no tracing while it is open).
class WritingLettersManager : public Component {
public:
    Ref<WritingLettersCharacter> _character;
    Ref<WritingLettersTools> _tools;

    void OpenTools();
    void CloseTools();
    void ToggleTools();
    bool toolsOpen() const;
    void BackToMenu();

protected:
    void Start() override;
};

} // namespace Quillane
