#include "foundation/logging/exception_utils.h"

#include "engine/scene/errors.h"

namespace switchback::ExceptionUtils {

void PreserveStackTrace(const std::exception_ptr& error) {
    if (!error) {
        throw ArgumentError("error: there is none to throw.");
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& wrapper) {
        std::rethrow_exception(wrapper.nested_ptr() ? wrapper.nested_ptr() : error);
    }
}

}  // namespace switchback::ExceptionUtils
