#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace switchback::Gzip {

std::string Compress(std::string_view bytes);

/// Throws std::runtime_error for data that is not gzip, is cut short or damaged, or unpacks to more than `maxSize`.
std::string Decompress(std::string_view compressed, std::size_t maxSize);

}  // namespace switchback::Gzip
