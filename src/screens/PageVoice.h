#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace Quillane {

class AudioSource;
class GameObject;

// Says what a child-facing page asks each time it opens, for a child who cannot read yet.
class PageVoice : public Component {
public:
    // A voice saying the clip (a resource path) whenever the page's object becomes active.
    static PageVoice& Add(GameObject& page, std::string clipPath);

    std::string clipPath;
    Ref<AudioSource> source;

protected:
    void OnEnable() override;
};

} // namespace Quillane
