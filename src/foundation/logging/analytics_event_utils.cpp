/*
 * Runs an event call and logs its outcome, or logs just the name when an editor has not switched
 * sending on.
 */
#include "foundation/logging/analytics_event_utils.h"

#include "engine/device/preferences.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace switchback::AnalyticsEventUtils {
namespace {

std::string NameOf(Result result) {
    // The names follow the order of Result. A value outside it is shown as its number; a negative
    // one becomes a huge index and so fails the size test too.
    constexpr std::array Names{"Ok", "NotReady", "Disabled", "Rejected", "RateLimited"};
    const auto code = static_cast<std::size_t>(result);
    return code < Names.size() ? Names.at(code) : std::to_string(static_cast<int>(result));
}

}  // namespace

void Send(const AnalyticsEventCall& eventCall, std::string_view eventName) {
    if (Application::IsEditor() && CurrentPreferences().GetInt(SendAnalyticsKey) == 0) {
        LogInfo(fmt::format("<color=cyan><b>ANALYTICS</b> ►</color> {0}", eventName));
    } else if (const Result result = eventCall(); result != Result::Ok) {
        LogInfo(fmt::format("ANALYTICS FAILED ({1}) ► {0}", eventName, NameOf(result)));
    } else {
        LogInfo(fmt::format("ANALYTICS ► {0}", eventName));
    }
}

}  // namespace switchback::AnalyticsEventUtils
