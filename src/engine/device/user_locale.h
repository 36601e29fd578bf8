#pragma once

#include <string>
#include <string_view>

namespace switchback {

/// The user's language and number format. A default-constructed one is the invariant locale.
struct Locale {
    std::string name;  ///< "en-US", "fil-PH"; empty for the invariant locale.
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";

    /// A name that is not known gets the invariant number format.
    static Locale Named(const std::string& name);
    /// What the environment (LC_ALL, LC_NUMERIC, LANG) asks for.
    static Locale FromEnvironment();

    /// Recases UTF-8 text letter by letter, by this language's rules. Bytes that are not UTF-8 are kept.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
};

}  // namespace switchback
