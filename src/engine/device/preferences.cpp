/*
 * Keeps the preferences in a map and writes the whole map back as JSON after each change. Every
 * access goes through Values, which reads the file the first time. The setters go through Set and
 * SaveChange to Save, where a flag remembers changes that are not yet on disk. Exceptions from
 * reading or writing the file end in the log, so neither stops the game.
 */
#include "engine/device/preferences.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/log.h"

namespace switchback {
namespace {

/// A hundred times what the game keeps. Anything larger is damaged.
constexpr std::size_t MaxFileSize = std::size_t{128} << 10;

/// A whole number that an int holds, also when a tool that keeps every number as a double wrote it.
std::optional<int> WholeInt(const JsonValue& value) {
    const bool isWhole = value.kind == JsonValue::Kind::Integer ||
                         (value.kind == JsonValue::Kind::Number && value.number == std::trunc(value.number));
    // The range is tested before the cast, which is undefined for a double that an int cannot
    // hold. 3.0 passes as 3 and 2.5 is no whole number; infinity equals its own trunc and is
    // turned away only here.
    if (!isWhole || value.number < INT_MIN || value.number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value.number);
}

void WriteJson(const JsonValue& value, FieldWriter& writer) {
    switch (value.kind) {
        case JsonValue::Kind::Null:
            writer.Null();
            break;
        case JsonValue::Kind::Bool:
            writer.Bool(value.integer != 0);
            break;
        case JsonValue::Kind::Integer:
            writer.Integer(value.integer);
            break;
        case JsonValue::Kind::Number:
            writer.Number(value.number);
            break;
        case JsonValue::Kind::Text:
            writer.Text(value.text);
            break;
        case JsonValue::Kind::List:
            writer.BeginList();
            for (const JsonValue& item : value.items) {
                WriteJson(item, writer);
            }
            writer.EndList();
            break;
        case JsonValue::Kind::Record:
            writer.BeginRecord();
            for (std::size_t i = 0; i < value.keys.size(); ++i) {
                writer.Key(value.keys[i]);
                WriteJson(value.items[i], writer);
            }
            writer.EndRecord();
            break;
    }
}

}  // namespace

Preferences::Preferences(std::shared_ptr<FileSystem> files, std::string path)
    : _files(std::move(files)), _path(std::move(path)) {}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) {
    const auto entry = Values().find(key);
    // get_if gives null when the entry holds another type, so a text under `key` makes GetInt
    // return the fallback.
    const T* value = entry == Values().end() ? nullptr : std::get_if<T>(&entry->second);
    return value != nullptr ? *value : fallback;
}

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteAll() {
    // An empty map also counts as read, so the old file is never looked at and the save replaces
    // it.
    _values.emplace();
    SaveChange();
}

void Preferences::Save() {
    if (!_hasUnsavedChanges) {
        return;
    }
    try {
        FieldWriter writer;
        writer.BeginRecord();
        for (const auto& [key, value] : Values()) {
            writer.Key(key);
            std::visit(
                [&]<class T>(const T& held) {
                    // The pointer is never null: only ReadFile stores this kind, and it does so
                    // with make_shared.
                    if constexpr (std::is_same_v<T, std::shared_ptr<const JsonValue>>) {
                        WriteJson(*held, writer);
                    } else {
                        writer.Write(held);
                    }
                },
                value);
        }
        writer.EndRecord();
        _files->WriteAtomically(_path, writer.Json());
        // Reached only when the write has succeeded. After a failure the flag stays set, and the
        // next Save tries again.
        _hasUnsavedChanges = false;
    } catch (const std::exception& error) {
        LogError(std::string("The preferences were not saved: ") + error.what());
    }
}

void Preferences::Set(const std::string& key, Value value) {
    // HasKey must come first, because `[]` adds a missing key with the int 0. Without it, setting
    // a new key to 0 would look like no change and would never be saved.
    if (HasKey(key) && Values()[key] == value) {
        return;
    }
    Values()[key] = std::move(value);
    SaveChange();
}

void Preferences::SaveChange() {
    // Set before the call, since Save returns at once without it.
    _hasUnsavedChanges = true;
    Save();
}

Preferences::ValueMap& Preferences::Values() {
    if (!_values) {
        // Filled before the read, so that after a failure the map is there and empty, and the file
        // is not read and logged again at each access. ReadFile returns a whole map or throws, so
        // no half of a damaged file gets in.
        _values.emplace();
        try {
            *_values = ReadFile();
        } catch (const std::exception& error) {
            LogError(std::string("The preferences are damaged and start afresh: ") + error.what());
        }
    }
    return *_values;
}

Preferences::ValueMap Preferences::ReadFile() const {
    ValueMap values;
    // No file yet, as on a first run, is an empty map and not damage worth logging.
    if (!_files->FileExists(_path)) {
        return values;
    }
    // Reading an oversized number as infinity lets the rest of the document survive; WholeInt then
    // refuses it and the entry is kept as it is.
    const JsonValue document = ParseJson(_files->Read(_path, MaxFileSize), _path, JsonOverflow::Infinity);
    const ReadContext context{.origin = _path, .isContent = false};
    const FieldReader entries(document, context);
    for (const std::string& key : entries.Keys()) {
        const JsonValue& entry = entries.Require(key).Value();
        if (entry.kind == JsonValue::Kind::Text) {
            values[key] = entry.text;
        } else if (const std::optional<int> number = WholeInt(entry)) {
            values[key] = *number;
        } else {
            // A copy, because `document` ends with this call.
            values[key] = std::make_shared<const JsonValue>(entry);
        }
    }
    return values;
}

Preferences& CurrentPreferences() {
    return *CurrentDevice().preferences;
}

}  // namespace switchback
