#pragma once

#include <functional>
#include <string_view>

namespace switchback::AnalyticsEventUtils {

/// The preference that lets an authoring tool send events too.
inline constexpr const char* SendAnalyticsKey = "Debug.SendAnalytics";

enum class Result { Ok, NotReady, Disabled, Rejected, RateLimited };

/// Sends one event.
using AnalyticsEventCall = std::function<Result()>;

/// Makes the call, unless this is an authoring tool without the preference, and logs how it went.
void Send(const AnalyticsEventCall& eventCall, std::string_view eventName = "");

}  // namespace switchback::AnalyticsEventUtils
