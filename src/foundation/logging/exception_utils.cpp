/*
 * Rethrows a caught error with one layer of wrapping removed, and describes where an error was
 * raised.
 */
#include "foundation/logging/exception_utils.h"

#include "engine/scene/errors.h"

namespace switchback::ExceptionUtils {

void PreserveStackTrace(const std::exception_ptr& error) {
    if (!error) {
        throw ArgumentError("error: there is none to throw.");
    }
    // An error without a nested_exception base passes the handler by. nested_ptr is null for a
    // wrapper made while nothing was being handled.
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& wrapper) {
        std::rethrow_exception(wrapper.nested_ptr() ? wrapper.nested_ptr() : error);
    }
}

std::string StackTraceOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (!ours) {
        return "";
    }
    const std::source_location& where = ours->Where();
    return fmt::format("{} (at {}:{})", where.function_name(), where.file_name(), where.line());
}

}  // namespace switchback::ExceptionUtils
