/*
 * Takes UTF-8 text apart and builds it up one character at a time, with ICU decoding and encoding.
 */
#include "engine/device/utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace switchback::Utf8 {

std::optional<char32_t> TakeCharacter(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t available = std::min<std::size_t>(text.size(), U8_MAX_LENGTH);
    std::size_t length = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, length, available, character);
    // ICU reports malformed bytes as a negative character. `text` is left untouched, so a caller
    // in a loop must drop a byte itself to get further.
    if (character < 0) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return character;
}

void Append(std::string& text, char32_t character) {
    icu::UnicodeString(static_cast<UChar32>(character)).toUTF8String(text);
}

}  // namespace switchback::Utf8
