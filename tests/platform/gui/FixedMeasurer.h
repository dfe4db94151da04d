#pragma once

#include "platform/gui/TextLayout.h"
#include "platform/gui/Utf8.h"

namespace Quillane {

// Every character is as wide as the font size (bold ones a quarter more); lines are 1.25 sizes high.
class FixedMeasurer : public ITextMeasurer {
public:
    float Width(std::string_view text, const TextFace& face) override {
        return float(Utf8::Length(text)) * face.size * (face.bold ? 1.25f : 1.f);
    }
    float LineHeight(const TextFace& face) override { return face.size * 1.25f; }
    float Ascent(const TextFace& face) override { return face.size; }
};

} // namespace Quillane
