#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/device/device.h"
#include "engine/scene/log.h"

namespace switchback {

Preferences::Preferences(std::shared_ptr<FileSystem> files, std::string path)
    : _files(std::move(files)), _path(std::move(path)) {}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) {
    const auto entry = Values().find(key);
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

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) {
        SaveChange();
    }
}

void Preferences::DeleteAll() {
    _values.emplace();
    SaveChange();
}

void Preferences::Save() {
    if (!_hasUnsavedChanges) {
        return;
    }
    try {
        nlohmann::json document = nlohmann::json::object();
        for (const auto& [key, value] : Values()) {
            document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
        }
        _files->WriteAtomically(_path, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        _hasUnsavedChanges = false;
    } catch (const std::exception& error) {
        LogError(std::string("The preferences were not saved: ") + error.what());
    }
}

void Preferences::Set(const std::string& key, Value value) {
    if (HasKey(key) && Values()[key] == value) {
        return;
    }
    Values()[key] = std::move(value);
    SaveChange();
}

void Preferences::SaveChange() {
    _hasUnsavedChanges = true;
    Save();
}

Preferences::ValueMap& Preferences::Values() {
    if (!_values) {
        _values.emplace();
        try {
            *_values = ReadFile();
        } catch (const std::exception& error) {
            LogError("The preferences in '" + _path + "' are damaged and start afresh: " + error.what());
        }
    }
    return *_values;
}

Preferences::ValueMap Preferences::ReadFile() const {
    ValueMap values;
    if (!_files->FileExists(_path)) {
        return values;
    }
    const nlohmann::json document = nlohmann::json::parse(_files->ReadAll(_path));
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
            values[key] = value.get<int>();
        } else {
            throw std::runtime_error("'" + key + "' is neither a text nor a 32-bit integer");
        }
    }
    return values;
}

Preferences& CurrentPreferences() {
    return *CurrentDevice().preferences;
}

}  // namespace switchback
