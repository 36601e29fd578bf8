#pragma once

#include "engine/device/date_time.h"

namespace switchback::TimeUtils {

/// The start of 1970, in UTC.
inline DateTime Epoch() {
    return DateTime::UnixEpoch();
}

/// Seconds since `Epoch`, with their fraction.
inline double CurrentTimestamp() {
    return (DateTime::UtcNow() - Epoch()).TotalSeconds();
}

}  // namespace switchback::TimeUtils
