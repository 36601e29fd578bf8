#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace switchback {
namespace detail {

void SaveTaggedFile(const std::string& fileName, const std::string& tag, const std::string& payload);
/// Nothing when the file carries another tag.
std::optional<std::string> LoadTaggedFile(const std::string& fileName, const std::string& tag);

template <class T>
std::string CellText(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t>) {
        return {};
    } else if constexpr (requires { value.has_value(); }) {
        return value ? CellText(*value) : std::string();
    } else {
        return fmt::to_string(value);
    }
}

}  // namespace detail

/// A `path` is a full one; a `fileName` lies in the data directory. Failures throw std::system_error.
namespace FileUtils {

/// The values, joined by commas and not quoted. A null or an empty optional leaves its cell empty.
template <class... T>
std::string ToCSVLineString(const T&... values) {
    const std::vector<std::string> cells{detail::CellText(values)...};
    return fmt::to_string(fmt::join(cells, ","));
}

template <class T>
std::string ToCSVLineString(const std::vector<T>& values) {
    std::vector<std::string> cells;
    std::ranges::transform(values, std::back_inserter(cells), detail::CellText<T>);
    return fmt::to_string(fmt::join(cells, ","));
}

/// Without their line breaks, whichever kind the file uses.
std::vector<std::string> Load(const std::string& path);
void Save(const std::string& path, std::span<const std::string> lines);

bool Exists(const std::string& fileName);
void SavePersistentDataPathFile(const std::string& fileName, const std::string& content);
/// For a missing file: false, and `content` is emptied.
bool TryLoadFromPersistentDataPathFile(const std::string& fileName, std::string& content);
/// A missing file is fine.
void DeleteFile(const std::string& fileName);

/// `T` is anything that can be a saved field.
template <class T>
void SaveObjectToBinaryFile(const std::string& fileName, const T& obj) {
    detail::SaveTaggedFile(fileName, TypeName(typeid(T)), ToJson(obj));
}

/// Nothing when the file holds another type.
template <class T>
std::optional<T> LoadObjectFromBinaryFile(const std::string& fileName) {
    std::optional<T> obj;
    if (const auto json = detail::LoadTaggedFile(fileName, TypeName(typeid(T)))) {
        FromJson(*json, obj.emplace(), fileName);
    }
    return obj;
}

}  // namespace FileUtils
}  // namespace switchback
