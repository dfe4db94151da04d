#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/RectTransform.h"

#include <vector>

namespace Quillane {

// The page's lines: one container (a horizontal layout) per line, line i of a page in container i.
class ReadAloudRows : public Component {
public:
    std::vector<Ref<RectTransform>> _wordsContainers;

    int Count() const { return static_cast<int>(_wordsContainers.size()); }
    RectTransform* Container(int line) const;
    void ShowWordContainer(int line);
    // Hides that line and every one after it.
    void HideWordContainers(int line);
    // Empties every line (its words destroyed, last first).
    void ClearSentences();
    // The line's layout worked out at once, so its words have their places now.
    void SetHorizontalLayoutGroup(int line);
};

} // namespace Quillane
