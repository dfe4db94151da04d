#pragma once

#include "platform/core/Math.h"

namespace Quillane {

struct WritingLettersCharacterLayout;

// The tolerances and inks every letter is traced with, in the letter's drawing units. One for the run:
// an ink chosen in the tools stays chosen for the next letters.
struct WritingLettersCharacterData {
    Vector2 _offset{0, 400};
    float _maxProgressDistance = 100;
    float _maxInputDistance = 200;
    float _endLineTolerance = 50;
    float _endDelay = 0;
    bool _alignsLetterToScreenCenter = true;
    Color _filledColor{0, 0, 1, 1};
    Color _notFilledColor{0, 0, 0, 1};

    static constexpr float _additionalOffsetY = -400;

    // The run's one copy, made from the scene layout on first use.
    static WritingLettersCharacterData& Shared(const WritingLettersCharacterLayout& layout);
    static void ForgetShared(); // tests start each run afresh
};

} // namespace Quillane
