/*
 * Turns an authored identifier into 16 bytes, trimming and parsing the text on the first call of
 * `Guid` and keeping the result. Only the text is a field, so the kept bytes must be dropped
 * whenever the fields are read again.
 */
#include "foundation/identifiers/vguid.h"

#include <charconv>

#include "engine/assets/fields.h"
#include "foundation/text/string_utils.h"

namespace switchback {
namespace {

/// An x stands for a hex digit.
constexpr std::array<std::string_view, 4> Spellings{
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
    "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
    "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}",
    "(xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)",
};

std::optional<VGuid::Bytes> ParseAs(std::string_view text, std::string_view spelling) {
    if (text.size() != spelling.size()) {
        // Equal lengths let one index walk both strings in the loop below.
        return std::nullopt;
    }
    VGuid::Bytes bytes{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (spelling[i] == 'x') {
            // Takes two digits at once: at i = 0 the index moves to 1 and `pairEnd` points at
            // offset 2. Every run of x has an even length, so a pair never straddles a hyphen.
            const char* const pairEnd = &text[++i] + 1;
            // Parsing stops at the first character that is not a hex digit, so "5g" ends short of
            // `pairEnd` and is refused.
            if (std::from_chars(pairEnd - 2, pairEnd, bytes.at(count++), 16).ptr != pairEnd) {
                return std::nullopt;
            }
        } else if (text[i] != spelling[i]) {
            return std::nullopt;
        }
    }
    return bytes;
}

VGuid::Bytes Parse(std::string_view text) {
    for (const std::string_view spelling : Spellings) {
        if (const auto bytes = ParseAs(text, spelling)) {
            return *bytes;
        }
    }
    return {};
}

}  // namespace

void VGuid::Fields(FieldVisitor& field) {
    field("_value", _value);
}

const VGuid::Bytes& VGuid::Guid() const {
    if (!_guid) {
        _guid = Parse(StringUtils::Trim(_value));
    }
    return *_guid;
}

void VGuidObject::Fields(FieldVisitor& field) {
    field("VGuid", VGuid);
}

}  // namespace switchback
