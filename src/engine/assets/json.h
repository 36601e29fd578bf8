#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace switchback {

/// A parsed JSON value. Records keep the order of their keys.
struct JsonValue {
    enum class Kind { Null, Bool, Integer, Number, Text, List, Record };

    /// The member with this key, or null. Of a repeated key, the last.
    const JsonValue* Find(std::string_view key) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  ///< Also a bool.
    double number = 0;         ///< Also an integer, rounded.
    std::string text;
    std::vector<JsonValue> items;   ///< Of a list, or the values of a record.
    std::vector<std::string> keys;  ///< Of a record.
};

/// What becomes of a number beyond the range of a double.
enum class JsonOverflow {
    Refuse,    ///< The document is malformed.
    Infinity,  ///< It reads as an infinity of its sign, so that a reader can pass over that value alone.
};

/// Comments are allowed. Throws `ContentError`, naming `origin`, for bad syntax or UTF-8, or absurd nesting or size.
JsonValue ParseJson(std::string_view text, std::string_view origin, JsonOverflow overflow = JsonOverflow::Refuse);

/// The text as a JSON string, quotes included. Invalid UTF-8 is replaced.
std::string QuoteJson(std::string_view text);

}  // namespace switchback
