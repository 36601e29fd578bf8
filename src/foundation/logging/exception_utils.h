#pragma once

#include <exception>

namespace switchback::ExceptionUtils {

/// Throws again the error nested in `error`, or `error` itself when it wraps none. Either keeps its class and the
/// place where it was first raised.
[[noreturn]] void PreserveStackTrace(const std::exception_ptr& error);

}  // namespace switchback::ExceptionUtils
