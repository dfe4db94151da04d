/*
 * Finds the colour for a score in a threshold table loaded from a resource. A missing resource
 * gives an empty table, in which every lookup ends without a colour.
 */
#include "screens/FloatColorDictionary.h"

#include "platform/core/Log.h"
#include "platform/gui/RichText.h"
#include "platform/io/Resources.h"

namespace Quillane {

std::optional<Color> FloatColorDictionary::ColorOf(float score) const {
    const FloatColorEntry* best = nullptr;
    for (const FloatColorEntry& entry : m_scoreColors) {
        if (entry.key == score) {
            best = &entry;
            break;
        }
        // Entries may come in any order. With keys 0, 50 and 80, a score of 65 passes 0, keeps 50
        // and skips 80.
        if (entry.key < score && (!best || entry.key > best->key)) best = &entry;
    }
    if (!best) return std::nullopt;
    return RichText::ParseColor(best->value);
}

FloatColorDictionary FloatColorDictionary::Load() {
    if (auto colors = Resources::Load<FloatColorDictionary>(PATH)) return *colors;
    Log::Warning("Score colours {} unavailable: the phonemes keep their colour", PATH);
    return {};
}

} // namespace Quillane
