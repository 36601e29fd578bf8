/*
 * Builds mail links and percent-encodes text for them, byte by byte, so a character of several
 * UTF-8 bytes becomes several escapes.
 */
#include "foundation/text/url_utils.h"

#include <fmt/format.h>

namespace switchback::URLUtils {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

std::string GetMailTo(std::string_view email, std::string_view subject, std::string_view body) {
    if (email.empty()) {
        return {};
    }
    std::string link = "mailto:" + std::string(email);
    if (!subject.empty()) {
        link += "?subject=" + GetSanitized(subject);
    }
    if (!body.empty()) {
        // The first parameter present follows `?` and a second one `&`, so a body without a
        // subject has to open the query itself.
        link += subject.empty() ? '?' : '&';
        link += "body=" + GetSanitized(body);
    }
    return link;
}

std::string GetSanitized(std::string_view url) {
    std::string escaped;
    for (const char byte : url) {
        if (IsUnreserved(byte)) {
            escaped += byte;
        } else {
            // Where `char` is signed, a byte such as 0xC3 is negative and would be printed with a
            // minus sign; the cast makes it "%C3".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace switchback::URLUtils
