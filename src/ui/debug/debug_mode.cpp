/*
 * Reads, stores and steps a numbered switch; the stored number is bounded when read, not when
 * written.
 */
#include "ui/debug/debug_mode.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/scene/log.h"

namespace switchback {

// With a count of 3, a stored 7 reads as 2 and a stored -1 as 0. The inner max keeps the upper
// bound from falling below 0 when the count is 0.
int DebugMode::Value() const {
    return std::clamp(CurrentPreferences().GetInt(PreferenceKey()), 0, std::max(_count, 1) - 1);
}

void DebugMode::SetValue(int value) {
    CurrentPreferences().SetInt(PreferenceKey(), value);
}

void DebugMode::Toggle() {
    if (_count <= 0) {
        return;
    }
    const int oldValue = Value();
    SetValue((oldValue + 1) % _count);
    LogInfo(fmt::format("{} Mode: {} -> {}", _key, oldValue, Value()));
}

}  // namespace switchback
