/*
 * Looks a key up in the configured list and converts its text to the type of the caller's default.
 * A missing key or unreadable text yields that default, and lookups do not wait for `IsReady`.
 */
#include "services/remote_config/dummy_remote_config.h"

#include "engine/assets/fields.h"
#include "engine/device/user_locale.h"
#include "engine/scene/time.h"
#include "foundation/numbers/number_parsing.h"
#include "foundation/text/string_utils.h"

namespace switchback {
namespace {

/// In the order of the alternatives of `AnyValue`.
constexpr std::array KindNames{"Boolean", "Int32", "Single", "Double", "String"};

void Convert(const std::string& text, std::string& value) {
    value = text;
}

// Ignores case and outer spaces, so " TRUE " is true, but "1" throws. Being no template, it is
// preferred to the number version below.
void Convert(const std::string& text, bool& value) {
    const std::string word = Locale().ToLower(StringUtils::Trim(text));
    if (word != "true" && word != "false") {
        throw FormatError("It is neither true nor false.");
    }
    value = word == "true";
}

template <class Number>
void Convert(const std::string& text, Number& value) {
    value = ParseNumber<Number>(text);
}

std::string ToText(const RemoteConfig::AnyValue& value) {
    // Handled apart because fmt would write "true" in lower case.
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
    // With duplicate keys the first entry wins, and a key listed without a value counts as
    // missing.
    if (record == _testConfig.end() || !record->Value) {
        if (_showWarningLogs) {
            Log(fmt::format("\"{0}\": key not found, defaulting to \"{1}\"", key, ToText(defaultValue)),
                LogType::Warning);
        }
        return defaultValue;
    }

    try {
        // The copy carries the wanted type into the conversion: a default of 5 turns "12" into the
        // integer 12. If that throws, the copy is dropped and the untouched default is returned.
        AnyValue value = defaultValue;
        std::visit([&](auto& held) { Convert(*record->Value, held); }, value);
        return value;
    } catch (const Error& error) {
        Log(fmt::format("Error on {0} value \"{1}\": {2}", KindNames.at(defaultValue.index()), *record->Value,
                        error.what()),
            LogType::Error);
        return defaultValue;
    }
}

}  // namespace switchback
