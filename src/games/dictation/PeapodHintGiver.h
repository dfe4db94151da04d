#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Pea;
class Peapod;
class SquashBump;

// Helps a child who hesitates or errs: the word's picture bumps after a few idle seconds or repeated
// mistakes, and the right pea bumps after a longer wait or more mistakes.
class PeapodHintGiver : public Component {
public:
    static constexpr float _delay1 = 0.25f;
    static constexpr float _delay2 = 2.0f;
    static constexpr int _times = 5;
    static constexpr float _errorDelay = 0.2f;

    int _maxErrors = 3;
    float _maxInactiveTime = 10;
    int _bumpImageAfterErrors = 2;
    float _bumpImageInactiveTime = 4;
    Ref<SquashBump> _wordImageBump;
    Ref<Peapod> _peapod;

    void StartPlayPhase();
    void StopPlayPhase();
    void RecordError();
    void RecordSuccess();
    void RecordAction();
    void StartHint();
    void StopHint();

    Pea* currentHintedPea() const { return _currentHintedPea.get(); }
    int errorCount() const { return _errorCount; }
    bool counting() const { return _counting; }
    float inactiveTime() const { return _inactiveTime; }

protected:
    void Update() override;

private:
    void BumpImage();
    Task HintLoop(Ref<SquashBump> bump);

    int _errorCount = 0;
    float _inactiveTime = 0;
    float _inactiveTimeBump = 0;
    bool _counting = false;
    Ref<Pea> _currentHintedPea;
    TaskHandle _hint;
};

} // namespace Quillane
