/*
 * Holds one tracing configuration for the whole run, built from the layout by the first call to
 * Shared. Later calls return that same object and ignore their layout argument, so changes made to
 * it in between persist until ForgetShared.
 */
#include "games/tracing/WritingLettersCharacterData.h"

#include "games/framework/SceneParts.h"
#include "games/tracing/WritingLettersLayout.h"

#include <memory>

namespace Quillane {

namespace {

// Returned by reference so that Shared can fill the pointer and ForgetShared can empty it.
std::unique_ptr<WritingLettersCharacterData>& Instance() {
    static std::unique_ptr<WritingLettersCharacterData> instance;
    return instance;
}

} // namespace

WritingLettersCharacterData&
WritingLettersCharacterData::Shared(const WritingLettersCharacterLayout& layout) {
    auto& instance = Instance();
    if (!instance) {
        instance = std::make_unique<WritingLettersCharacterData>();
        instance->_offset = {layout.offset.x, layout.offset.y};
        instance->_maxProgressDistance = layout.maxProgressDistance;
        instance->_maxInputDistance = layout.maxInputDistance;
        instance->_endLineTolerance = layout.endLineTolerance;
        instance->_endDelay = layout.endDelay;
        instance->_alignsLetterToScreenCenter = layout.alignsLetterToScreenCenter;
        instance->_filledColor = LayoutColor(layout.filledColor);
        instance->_notFilledColor = LayoutColor(layout.notFilledColor);
    }
    return *instance;
}

// Destroys the object, so references and raw pointers obtained from Shared must not be used
// afterwards.
void WritingLettersCharacterData::ForgetShared() {
    Instance().reset();
}

} // namespace Quillane
