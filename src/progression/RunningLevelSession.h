#pragma once

#include "backend/IRunningLevel.h"

namespace Quillane {

// The level session as the account's running level: cancelling ends a running level as cancelled.
class RunningLevelSession final : public IRunningLevel {
public:
    void Cancel() override;
};

} // namespace Quillane
