#pragma once

#include <string>

namespace switchback {

/// The name of a copy, or of a copy's copy, as its template had it.
std::string WithoutCopyMarks(std::string name);

}  // namespace switchback
