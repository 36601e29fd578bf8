/*
 * Finds the user's number signs through ICU and changes the case of UTF-8 text by the locale's
 * rules. FromEnvironment turns the locale variables into a language tag, and Named asks ICU for
 * the signs that go with it. ToUpper and ToLower share RecaseEach and depend on `name` alone, so
 * they also work on a Locale whose name was set by hand.
 */
#include "engine/device/user_locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>

#include "engine/device/utf8.h"

namespace switchback {
namespace {

constexpr UChar32 CapitalDottedI = 0x130;
constexpr UChar32 SmallDotlessI = 0x131;

/// "fil_PH.UTF-8" in the environment gives "fil-PH".
std::string NameFromEnvironment() {
    // The first variable with a value decides, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        std::replace(name.begin(), name.end(), '_', '-');
        // `C.UTF-8` has become `C` by now and gives no name; the later variables are not asked.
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
        // TakeCharacter takes what it reads off the front of `text`. A byte that is not valid
        // UTF-8 is copied unchanged, so damaged text keeps its bytes and the loop still moves on.
        if (const std::optional<char32_t> character = Utf8::TakeCharacter(text)) {
            Utf8::Append(result, static_cast<char32_t>(recase(static_cast<UChar32>(*character))));
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

Locale Locale::Named(const std::string& name) {
    Locale locale{.name = name};
    UErrorCode status = U_ZERO_ERROR;
    // Our number texts are always written in Latin digits.
    const icu::DecimalFormatSymbols symbols(icu::Locale::forLanguageTag(name + "-u-nu-latn", status), status);
    // A name that is empty or that ICU refuses keeps the default signs. The test must come before
    // `symbols` is used.
    if (name.empty() || U_FAILURE(status)) {
        return locale;
    }
    const auto symbol = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
        std::string text;
        symbols.getSymbol(which).toUTF8String(text);
        return text;
    };
    locale.decimalSeparator = symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    locale.groupSeparator = symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    locale.minusSign = symbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
    return locale;
}

Locale Locale::FromEnvironment() {
    return Named(NameFromEnvironment());
}

std::string Locale::ToUpper(std::string_view text) const {
    return RecaseEach(text, [hasTwoIs = TellsDottedFromDotlessI(name)](UChar32 character) {
        // Turkish and Azerbaijani pair `i` with a dotted capital. Only this letter needs a special
        // case, since u_toupper already turns the dotless small letter into `I`.
        return hasTwoIs && character == 'i' ? CapitalDottedI : u_toupper(character);
    });
}

std::string Locale::ToLower(std::string_view text) const {
    return RecaseEach(text, [hasTwoIs = TellsDottedFromDotlessI(name)](UChar32 character) {
        return hasTwoIs && character == 'I' ? SmallDotlessI : u_tolower(character);
    });
}

}  // namespace switchback
