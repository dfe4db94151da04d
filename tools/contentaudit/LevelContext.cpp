/*
 * Turns what a level lacks into faults: a clip missing from the tree, or a grapheme taught too
 * late or by no group. The word check cuts a word into pieces and hands the sounded ones to the
 * grapheme check. A failed check adds a fault and returns, so one level can gather several.
 */
#include "contentaudit/LevelContext.h"

namespace Quillane::Tools {

void LevelContext::NeedClip(std::string_view where, std::string_view clip) const {
    if (clip.empty())
        Fault(std::string(where) + ": no clip named");
    else if (!tree.HasClip(clip))
        Fault(std::string(where) + ": clip " + std::string(clip) + " is missing (no voice line speaks it)");
}

void LevelContext::NeedTaught(std::string_view where, std::string_view grapheme,
                              std::optional<std::size_t> taughtIn) const {
    if (!group) return; // a level outside the method: its own fault says so
    // The same group passes: a level of group 5 may show graphemes of groups 3 or 5, but one of
    // group 6 is a fault.
    if (!taughtIn)
        Fault(std::string(where) + ": grapheme \"" + std::string(grapheme) + "\" is taught by no group");
    else if (*taughtIn > *group)
        Fault(std::string(where) + ": grapheme \"" + std::string(grapheme) + "\" is taught in group " +
              std::to_string(*taughtIn) + ", after this level's group " + std::to_string(*group));
}

void LevelContext::NeedTaughtWord(std::string_view where, std::string_view word) const {
    for (const GraphemeInventory::Piece& piece : graphemes.Segment(word))
        if (!piece.silent)
            NeedTaught(std::string(where) + " \"" + std::string(word) + "\"", piece.text, piece.group);
}

} // namespace Quillane::Tools
