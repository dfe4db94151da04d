#pragma once

#include <cstddef>
#include <cstdint>

namespace Quillane::Server {

// Bounds on what a request may ask; beyond them a request is refused or its value capped.
struct ProgressLimits {
    static constexpr int32_t MAX_PROFILES = 4;
    static constexpr size_t MAX_NAME_BYTES = 64;
    static constexpr int32_t MIN_AGE = 0;
    static constexpr int32_t MAX_AGE = 15;
    static constexpr int32_t MAX_META_LEVEL = 3;
    static constexpr int32_t MAX_AVATAR = 63;
    static constexpr size_t MAX_DEVICE_UUID_BYTES = 128;
    // A level left open on a tablet is not an hour of play. A claimed time is also never longer than
    // the session has existed on the server's clock.
    static constexpr int32_t MAX_LEVEL_SECONDS = 3600;
    // Closes (levels alone and sequences) that grant rewards to a profile within an hour: a child
    // plays a level in a minute or more; closes sent faster than that earn nothing more.
    static constexpr int32_t MAX_REWARDED_CLOSES_PER_HOUR = 30;
    static constexpr int32_t MAX_MISTAKES_PER_LEVEL = 500;
    static constexpr size_t MAX_MISTAKE_BYTES = 512;
    // A level started this long after its sequence began is not part of it (an abandoned sequence).
    static constexpr int64_t SEQUENCE_WINDOW_SECONDS = 3600;
    static constexpr size_t MAX_ANALYTICS_TEXT_BYTES = 256;
    static constexpr size_t MAX_ANALYTICS_PARAMETERS = 32;
    static constexpr size_t MAX_ANALYTICS_VALUE_BYTES = 2048;
    // Events per hour from one account, or from one address for guests: far above any real play.
    static constexpr int MAX_ANALYTICS_EVENTS_PER_HOUR = 2000;
    // Bytes of events a day from one account, or from one address for guests: a day of real play
    // sends a few tens of KiB.
    static constexpr int64_t MAX_ANALYTICS_BYTES_PER_DAY = 1 << 20;
};

} // namespace Quillane::Server
