/*
 * Small helpers for text that work byte by byte. `Split` and `Trim` copy no characters but return
 * views, which hold only as long as the caller's text does, while `Replace` builds a new string.
 */
#include "foundation/text/string_utils.h"

#include "engine/device/device.h"

namespace switchback::StringUtils {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What is left always counts as a piece: "a,,b" gives "a", "" and "b", "a," ends with an empty
    // piece, and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

bool IsWhiteSpace(char character) {
    // The range covers tab, line feed, vertical tab, form feed and carriage return. Bytes of
    // multi-byte UTF-8 characters fall outside it.
    return character == ' ' || (character >= '\t' && character <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Replace(std::string_view text, char character, std::string_view replacement) {
    std::string replaced;
    for (const char each : text) {
        if (each == character) {
            replaced += replacement;
        } else {
            replaced += each;
        }
    }
    return replaced;
}

void CopyToClipboard(const std::string& text) {
    CurrentDevice().clipboard->SetText(text);
}

}  // namespace switchback::StringUtils
