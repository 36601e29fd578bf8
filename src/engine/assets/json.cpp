#include "engine/assets/json.h"

#include <nlohmann/json.hpp>

#include "engine/scene/errors.h"

namespace switchback {
namespace {

constexpr std::size_t DeepestNesting = 64;
/// A value takes fifty times the room of its shortest text, so a small file could otherwise ask for gigabytes.
constexpr std::size_t MostValues = 500'000;

/// Builds a JsonValue from the parser's events.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    using Kind = JsonValue::Kind;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Kind::Bool, .integer = value}); }
    bool number_integer(std::int64_t value) override {
        return Add({.kind = Kind::Integer, .integer = value, .number = static_cast<double>(value)});
    }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string& /*text*/) override {
        return Add({.kind = Kind::Number, .number = value});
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
        const std::string_view message = error.what();
        return Refuse(message.substr(message.find("] ") + 2));
    }

    JsonValue result;
    std::string complaint;

private:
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
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

JsonValue ParseJson(std::string_view text, std::string_view origin) {
    ValueBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                   /*ignore_comments=*/true)) {
        throw ContentError(fmt::format("{}: {}", origin, builder.complaint));
    }
    return std::move(builder.result);
}

std::string QuoteJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace switchback
