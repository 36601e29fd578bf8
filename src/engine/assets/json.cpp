#include "engine/assets/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/errors.h"

namespace switchback {
namespace {

constexpr std::size_t DeepestNesting = 64;
/// A value takes fifty times the room of its shortest text, so a small file could otherwise ask for gigabytes.
constexpr std::size_t MostValues = 500'000;
/// The parser's error for a number that a double cannot hold.
constexpr int NumberOverflowError = 406;

/// A number too large for a double, which the parser cannot step over, so the text parsed has a 0 in its stead.
struct Overflow {
    std::size_t place;  ///< Among all the numbers of the document, from 0.
    bool isNegative;
};

/// Builds a JsonValue from the parser's events.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    using Kind = JsonValue::Kind;

    explicit ValueBuilder(std::vector<Overflow> overflows = {}) : _overflows(std::move(overflows)) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Kind::Bool, .integer = value}); }
    bool number_integer(std::int64_t value) override { return IsOverflowNext() ? AddOverflow() : AddInteger(value); }
    bool number_unsigned(std::uint64_t value) override {
        if (IsOverflowNext()) {
            return AddOverflow();
        }
        return std::in_range<std::int64_t>(value) ? AddInteger(static_cast<std::int64_t>(value))
                                                  : Add({.kind = Kind::Number, .number = static_cast<double>(value)});
    }
    bool number_float(double value, const std::string& /*text*/) override {
        return IsOverflowNext() ? AddOverflow() : Add({.kind = Kind::Number, .number = value});
    }
    bool string(std::string& value) override { return Add({.kind = Kind::Text, .text = std::move(value)}); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool start_object(std::size_t /*size*/) override { return Open(Kind::Record); }
    bool key(std::string& name) override {
        _open.back().keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(Kind::List); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        hasOverflowed = error.id == NumberOverflowError;
        const std::string_view message = error.what();
        return Refuse(message.substr(message.find("] ") + 2));
    }

    JsonValue result;
    std::string complaint;
    bool hasOverflowed = false;

private:
    bool IsOverflowNext() {
        const bool isOverflow = _nextOverflow < _overflows.size() && _overflows[_nextOverflow].place == _numberCount;
        ++_numberCount;
        return isOverflow;
    }
    bool AddOverflow() {
        constexpr double Infinity = std::numeric_limits<double>::infinity();
        const bool isNegative = _overflows[_nextOverflow++].isNegative;
        return Add({.kind = Kind::Number, .number = isNegative ? -Infinity : Infinity});
    }
    bool AddInteger(std::int64_t value) {
        return Add({.kind = Kind::Integer, .integer = value, .number = static_cast<double>(value)});
    }
    bool Refuse(std::string_view reason) {
        complaint = reason;
        return false;
    }
    bool Add(JsonValue value) {
        (_open.empty() ? result : _open.back().items.emplace_back()) = std::move(value);
        return ++_valueCount <= MostValues || Refuse("it holds too many values");
    }
    bool Open(Kind kind) {
        _open.push_back({.kind = kind});
        return _open.size() <= DeepestNesting || Refuse("it is nested too deeply");
    }
    bool Close() {
        JsonValue value = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(value));
    }

    std::vector<JsonValue> _open;
    std::size_t _valueCount = 0;
    std::vector<Overflow> _overflows;
    std::size_t _nextOverflow = 0;
    std::size_t _numberCount = 0;
};

bool Parse(std::string_view text, ValueBuilder& builder) {
    return nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                     /*ignore_comments=*/true);
}

/// Finds the numbers that a double cannot hold with the parser's own reading of tokens, and puts a 0 padded with
/// blanks in the place of each, so that every other character keeps its line and column.
std::vector<Overflow> BlankOverflows(std::string& text) {
    using Lexer = nlohmann::detail::lexer<nlohmann::json, nlohmann::detail::iterator_input_adapter<const char*>>;
    using Token = Lexer::token_type;
    const char* const begin = text.data();
    Lexer lexer(nlohmann::detail::input_adapter(begin, begin + text.size()), /*ignore_comments=*/true);
    std::vector<Overflow> overflows;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t place = 0;
    for (Token token = lexer.scan(); token != Token::end_of_input && token != Token::parse_error;
         token = lexer.scan()) {
        if (token != Token::value_integer && token != Token::value_unsigned && token != Token::value_float) {
            continue;
        }
        if (token == Token::value_float && !std::isfinite(lexer.get_number_float())) {
            const std::size_t end = lexer.get_position().chars_read_total;
            const std::size_t start = end - lexer.get_token_string().size();
            overflows.push_back({place, text[start] == '-'});
            spans.emplace_back(start, end);
        }
        ++place;
    }
    for (const auto& [start, end] : spans) {
        text.replace(start, end - start, "0" + std::string(end - start - 1, ' '));
    }
    return overflows;
}

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

JsonValue ParseJson(std::string_view text, std::string_view origin, JsonOverflow overflow) {
    ValueBuilder builder;
    if (Parse(text, builder)) {
        return std::move(builder.result);
    }
    if (overflow == JsonOverflow::Infinity && builder.hasOverflowed) {
        std::string blanked(text);
        ValueBuilder lenient(BlankOverflows(blanked));
        if (Parse(blanked, lenient)) {
            return std::move(lenient.result);
        }
        // The second reading saw each number beyond range put as 0, and what it quotes of the text is that.
        builder.complaint = lenient.complaint + ", with each number beyond range read as 0";
    }
    throw ContentError(fmt::format("{}: {}", origin, builder.complaint));
}

std::string QuoteJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace switchback
