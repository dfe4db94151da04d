#pragma once

#include "app/AnalyticsEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string_view>

namespace Quillane {

// Reports what users do, one event at a time, in the order raised. Created on first use as the
// persistent object "Analytics". Every event is logged and raised on `tracked`, where the backend
// client sends it.
class Analytics : public Component {
public:
    static constexpr std::string_view screenEventtype = "screen";
    static constexpr std::string_view eventType = "event";

    static Analytics& Instance();

    void TrackEvent(std::string_view kind, std::string_view name, AnalyticsParameters parameters);
    void TrackEvent(std::string_view name, AnalyticsParameters parameters = {});
    void TrackScreenVisit(std::string_view name);
    static AnalyticsParameters GetEventParameter(std::string key, std::string value);

    Event<const AnalyticsEvent&> tracked;
};

} // namespace Quillane
