#pragma once

#include "progression/IGameData.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// A drawing prompt; paint trains no phoneme. A calendar event's level also names a background picture
// and its offset; only the Christmas one ("_event": "Christmas") shows it.
struct PaintData : GameDataRecord {
    static constexpr const char* PREFIX = "Pai";
    std::string_view RecordTypeName() const override {
        if (_event == "Christmas") return "ChristmasEventPaintData";
        if (_event == "Calendar") return "CalendarEventPaintData";
        return "PaintData";
    }

    std::string m_instructions; // resource path of the spoken instruction (may be empty)
    std::string m_displayName;
    bool m_afterReadAlone = false; // a drawing kept for after a reading, not offered by menus
    std::string _event;            // "", "Calendar" or "Christmas"
    std::string _background;       // the event's picture (resource path)
    float _offset = 0;             // how far the decoration stands in from each side (world units)

    bool IsChristmas() const { return _event == "Christmas"; }
    std::string MenuDisplayName() const override { return m_displayName; }
    std::vector<std::string> Phonemes() const override { return {}; }
};
BOOST_DESCRIBE_STRUCT(PaintData, (),
                      (m_instructions, m_displayName, m_afterReadAlone, _event, _background, _offset))

} // namespace Quillane
