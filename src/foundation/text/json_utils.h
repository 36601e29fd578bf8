#pragma once

#include <string>
#include <string_view>

namespace switchback::JsonUtils {

/// Lays a JSON text out with one value to a line, without parsing its values.
/// Throws ArgumentError when it closes more brackets than it opened.
std::string Format(std::string_view json);

}  // namespace switchback::JsonUtils
