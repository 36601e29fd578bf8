#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

/// Plain records to and from their images in memory.
namespace switchback::ByteArrayConverter {

template <class T>
    requires std::is_trivially_copyable_v<T>
std::vector<std::byte> ConvertListToByteArray(const std::vector<T>& list) {
    const auto bytes = std::as_bytes(std::span(list));
    return {bytes.begin(), bytes.end()};
}

/// Replaces the content of `list`. Bytes left over after the last whole record are ignored.
template <class T>
    requires std::is_trivially_copyable_v<T>
void ConvertByteArrayToList(std::span<const std::byte> byteStream, std::vector<T>& list) {
    list.resize(byteStream.size() / sizeof(T));
    if (!list.empty()) {
        std::memcpy(list.data(), byteStream.data(), list.size() * sizeof(T));
    }
}

}  // namespace switchback::ByteArrayConverter
