#include "engine/device/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace switchback::Utf8 {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> FirstOfLength{0x0, 0x80, 0x800, 0x10000};
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr unsigned BitsPerTrailByte = 6;
constexpr unsigned TrailMarker = 0x80;
constexpr unsigned TrailBits = 0x3F;

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(leadingOnes, 1);
    if (leadingOnes == 1 || length > FirstOfLength.size() || length > text.size()) {
        return std::nullopt;
    }
    char32_t character = lead & (0x7FU >> leadingOnes);
    for (const char trail : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(trail);
        if ((byte & ~TrailBits) != TrailMarker) {
            return std::nullopt;
        }
        character = character << BitsPerTrailByte | (byte & TrailBits);
    }
    if (character < FirstOfLength[length - 1] || character > LastCharacter || IsSurrogate(character)) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return character;
}

void Append(std::string& text, char32_t character) {
    const auto length = static_cast<unsigned>(std::upper_bound(FirstOfLength.begin(), FirstOfLength.end(), character) -
                                              FirstOfLength.begin());
    const unsigned leadMarker = length == 1 ? 0U : 0xFF00U >> length;
    unsigned shift = BitsPerTrailByte * (length - 1);
    text += static_cast<char>(leadMarker | character >> shift);
    while (shift > 0) {
        shift -= BitsPerTrailByte;
        text += static_cast<char>(TrailMarker | (character >> shift & TrailBits));
    }
}

}  // namespace switchback::Utf8
