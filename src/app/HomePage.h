#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Home;

// One page of "Home"; it reaches its host to change pages.
class HomePage : public Component {
public:
    virtual void Init(Home& home) { _home = home; }

protected:
    Ref<Home> _home;
};

} // namespace Quillane
