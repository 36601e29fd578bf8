#pragma once

#include <exception>
#include <string>

namespace switchback::ExceptionUtils {

/// Throws again the error nested in `error`, or `error` itself when it wraps none. Either keeps its class and the
/// place where it was first raised.
[[noreturn]] void PreserveStackTrace(const std::exception_ptr& error);

/// The place where one of our errors was raised; empty for any other exception.
std::string StackTraceOf(const std::exception& error);

}  // namespace switchback::ExceptionUtils
