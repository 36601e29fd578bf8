#pragma once

#include <cstdint>
#include <string_view>

namespace switchback {

/// The CRC-32 of a name, by which an animator addresses parameters, states and tags. The empty name gives 0.
constexpr int NameHash(std::string_view name) {
    constexpr std::uint32_t Polynomial = 0xEDB88320u;
    std::uint32_t remainder = ~0u;
    for (const char letter : name) {
        remainder ^= static_cast<unsigned char>(letter);
        for (int bit = 0; bit < 8; ++bit) {
            remainder = (remainder >> 1) ^ ((remainder & 1u) != 0 ? Polynomial : 0u);
        }
    }
    return static_cast<int>(~remainder);
}

}  // namespace switchback
