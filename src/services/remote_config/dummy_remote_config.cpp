#include "services/remote_config/dummy_remote_config.h"

#include <charconv>

#include "engine/assets/fields.h"
#include "engine/device/user_locale.h"
#include "engine/scene/time.h"

namespace switchback {
namespace {

/// In the order of the alternatives of `AnyValue`.
constexpr std::array KindNames{"Boolean", "Int32", "Single", "Double", "String"};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

void Convert(const std::string& text, std::string& value) {
    value = text;
}

void Convert(const std::string& text, bool& value) {
    const std::string word = Locale().ToLower(Trimmed(text));
    if (word != "true" && word != "false") {
        throw FormatError("It is neither true nor false.");
    }
    value = word == "true";
}

template <class Number>
void Convert(const std::string& text, Number& value) {
    std::string_view digits = Trimmed(text);
    digits.remove_prefix(digits.starts_with('+') && !digits.starts_with("+-") ? 1 : 0);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(static_cast<double>(value))) {
        throw FormatError("It is no number of that type.");
    }
}

std::string ToText(const RemoteConfig::AnyValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

void DummyRemoteConfig::KeyValuePair::Fields(FieldVisitor& field) {
    field("Key", Key);
    field("Value", Value);
}

void DummyRemoteConfig::Fields(FieldVisitor& field) {
    RemoteConfig::Fields(field);
    field("_initializationDelay", _initializationDelay);
    field("_testConfig", _testConfig);
    field("_showWarningLogs", _showWarningLogs);
}

bool DummyRemoteConfig::IsReady() const {
    return Time::Now() > _initializationDelay;
}

RemoteConfig::AnyValue DummyRemoteConfig::GetAnyValue(const std::string& key, const AnyValue& defaultValue) const {
    const auto record =
        std::find_if(_testConfig.begin(), _testConfig.end(), [&](const KeyValuePair& pair) { return pair.Key == key; });
    if (record == _testConfig.end() || !record->Value) {
        if (_showWarningLogs) {
            Log(fmt::format("\"{0}\": key not found, defaulting to \"{1}\"", key, ToText(defaultValue)),
                LogType::Warning);
        }
        return defaultValue;
    }

    try {
        AnyValue value = defaultValue;
        std::visit([&](auto& held) { Convert(*record->Value, held); }, value);
        return value;
    } catch (const FormatError& error) {
        Log(fmt::format("Error on {0} value \"{1}\": {2}", KindNames.at(defaultValue.index()), *record->Value,
                        error.what()),
            LogType::Error);
        return defaultValue;
    }
}

}  // namespace switchback
