#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// The theme rows of the library home: one row per category of the manager's list, made again each
// time the home's data is loaded. Its height follows its rows.
class LibraryThemes : public Component {
public:
    void Build();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription _updated = 0;
};

} // namespace Quillane
