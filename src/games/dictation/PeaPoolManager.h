#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace Quillane {

class Pea;

// The scene's peas: made once from the template, shown and hidden word after word; it grows by one
// each time it runs out and never shrinks.
class PeaPoolManager : public Component {
public:
    std::function<Pea&(Transform& parent)> peaTemplate;
    int startNumber = 10;

    // The first hidden pea, shown (a new one when none is hidden).
    Pea* Spawn();
    void HideAll();
    const std::vector<Ref<Pea>>& pool() const { return _pool; }

protected:
    void Start() override { Initialize(); }

private:
    void Initialize();
    Pea* Create(bool shown);

    std::vector<Ref<Pea>> _pool;
    bool _initialized = false;
};

} // namespace Quillane
