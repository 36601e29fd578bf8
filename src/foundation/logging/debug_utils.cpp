#include "foundation/logging/debug_utils.h"

#include "engine/math/quaternion.h"
#include "engine/scene/errors.h"

namespace switchback::DebugUtils {

void Log(std::string_view message, std::string_view context, LogType logType, std::source_location where) {
    const std::string line = fmt::format("{} ► {}", context, message);
    switch (logType) {
        case LogType::Error:
            return LogError(line, where);
        case LogType::Assert:
            return;
        case LogType::Warning:
            return LogWarning(line, where);
        case LogType::Log:
            return LogInfo(line, where);
        case LogType::Exception:
            throw NotSupportedError("A text cannot be logged as an exception.", where);
    }
    throw ArgumentOutOfRangeError(fmt::format("logType: {} is not a log type.", static_cast<int>(logType)), where);
}

}  // namespace switchback::DebugUtils
