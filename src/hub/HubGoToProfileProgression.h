#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// The parents' way to the progress dashboard, behind the parental gate.
class HubGoToProfileProgression : public Component {
public:
    static constexpr const char* GATE_LINE = "Pour accéder au suivi parental";

    void OnTap();

protected:
    void OnDestroy() override;

private:
    void OnGateClosed(bool success);

    Subscription _gateClosed = 0;
};

} // namespace Quillane
