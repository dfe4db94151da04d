#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace Quillane {

class RectTransform;
class Text;

// A bar and its text: "Page 3 sur 12", or "Page 3-4 sur 12" for a spread.
class LibraryBookReadProgress : public Component {
public:
    static constexpr float MIN_FILL = 52;

    static std::string PageText(int page, int total);
    static std::string SpreadText(int first, int second, int total);
    // The fill's width for page p of total: (bar - 2 × inset) × (p − 2) / (total − 2), at least 52.
    static float FillWidth(float barWidth, float inset, int page, int total);

    void Show(int page, int total);
    void ShowSpread(int first, int second, int total);

    Ref<RectTransform> progressBarFill;
    Ref<Text> progressText;
    float fillInset = 4;
};

} // namespace Quillane
