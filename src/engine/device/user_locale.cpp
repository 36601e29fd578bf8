#include "engine/device/user_locale.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <memory>
#include <type_traits>

#include "engine/device/utf8.h"

namespace switchback {
namespace {

using SystemLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;

constexpr char32_t CapitalDottedI = 0x130;
constexpr char32_t SmallDotlessI = 0x131;

SystemLocale OpenLocale(int categories, const char* name) {
    return {newlocale(categories, name, nullptr), &freelocale};
}

locale_t UnicodeRules() {
    static const SystemLocale rules = OpenLocale(LC_CTYPE_MASK, "C.UTF-8");
    return rules.get();
}

/// "fil_PH.UTF-8" in the environment gives "fil-PH".
std::string NameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        std::replace(name.begin(), name.end(), '_', '-');
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

bool TellsDottedFromDotlessI(const std::string& localeName) {
    const std::string language = localeName.substr(0, localeName.find('-'));
    return language == "tr" || language == "az";
}

template <class Recase>
std::string RecaseEach(std::string_view text, Recase recase) {
    std::string result;
    while (!text.empty()) {
        if (const std::optional<char32_t> character = Utf8::TakeCharacter(text)) {
            Utf8::Append(result, recase(*character));
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

Locale Locale::FromEnvironment() {
    Locale locale;
    locale.name = NameFromEnvironment();
    const SystemLocale numbers = OpenLocale(LC_NUMERIC_MASK, "");
    if (numbers && !locale.name.empty()) {
        locale.decimalSeparator = nl_langinfo_l(RADIXCHAR, numbers.get());
        locale.groupSeparator = nl_langinfo_l(THOUSEP, numbers.get());
    }
    return locale;
}

std::string Locale::ToUpper(std::string_view text) const {
    return RecaseEach(text, [hasTwoIs = TellsDottedFromDotlessI(name)](char32_t character) -> char32_t {
        if (hasTwoIs && character == U'i') {
            return CapitalDottedI;
        }
        return UnicodeRules() != nullptr ? towupper_l(character, UnicodeRules()) : std::towupper(character);
    });
}

std::string Locale::ToLower(std::string_view text) const {
    return RecaseEach(text, [hasTwoIs = TellsDottedFromDotlessI(name)](char32_t character) -> char32_t {
        if (hasTwoIs && character == U'I') {
            return SmallDotlessI;
        }
        return UnicodeRules() != nullptr ? towlower_l(character, UnicodeRules()) : std::towlower(character);
    });
}

}  // namespace switchback
