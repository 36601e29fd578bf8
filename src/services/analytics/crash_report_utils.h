#pragma once

#include <string>

#include "engine/platform/crash_metadata.h"

namespace switchback::CrashReportUtils {

/// Attaches a value to any later crash report.
inline void SetMetadata(const std::string& key, const std::string& value) {
    CrashMetadata::Set(key, value);
}

}  // namespace switchback::CrashReportUtils
